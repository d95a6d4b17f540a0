/*
 * Draws small fixed-size pictures, each on its own canvas, with a Painter. within() hands a
 * sub-drawing a transformed painter, so drawMiniCard and drawSpeaker draw around their own origin
 * and the caller places them.
 */
#include "SmallPictures.hpp"

#include <cmath>

#include "CardFace.hpp"
#include "Painter.hpp"

namespace assetgen {

namespace {

constexpr Colour buttonFace = rgb(0xC0C0C0);
constexpr Colour darkPanel = rgb(0x202024);

void drawMiniCard(const Painter& painter, Suit suit) {
  painter.inked(roundedRectangle(-9.0, -13.0, 18.0, 26.0, 2.0), ink::white, ink::cardBorder, 0.8);
  painter.within(suitPlacement({0.0, 0.0}, 9.0)).fill(suitShape(suit), suitInk(suit));
}

void drawSpeaker(const Painter& painter) {
  painter.fill(polygon({{2.5, 6.0}, {5.0, 6.0}, {9.0, 2.5}, {9.0, 13.5}, {5.0, 10.0}, {2.5, 10.0}}), ink::black);
}

}  // namespace

Canvas dealPicture(const Font& font) {
  Canvas canvas(104, 63, rgb(0x000000));
  const Painter painter(canvas);
  painter.inked(roundedRectangle(1.0, 1.0, 102.0, 61.0, 8.0), darkPanel, ink::gold, 1.5);
  double angle = -0.35;
  for (const Suit suit : {Suit::Clubs, Suit::Hearts, Suit::Spades}) {
    // Read right to left, as in suitPlacement. Lifting the card 8 units puts the pivot near its
    // bottom edge. The card then turns by -0.35, 0 or 0.35 radians, shrinks to 0.85 and lands at
    // (21, 40), which fans the three cards.
    drawMiniCard(painter.within(Affine::translate(21.0, 40.0) * Affine::scale(0.85, 0.85) * Affine::rotate(angle) * Affine::translate(0.0, -8.0)), suit);
    angle += 0.35;
  }
  painter.fill(centreText(font.text("DEAL", 14.0), 69.0, 39.0), ink::gold);
  return canvas;
}

Canvas cashOutPicture() {
  Canvas canvas(36, 43, rgb(0x000000));
  const Painter painter(canvas);
  for (int coin = 0; coin < 6; ++coin) {
    // Coins stack upward from y = 36 in steps of 4.5. Each later coin covers the face of the one
    // below, which leaves the top face at y = 13.5, where the highlight goes.
    const double y = 36.0 - 4.5 * coin;
    painter.inked(rectangle(6.0, y, 24.0, 4.5), rgb(0xC8901A), rgb(0x6A4A08), 0.6);
    painter.inked(ellipse({18.0, y}, 12.0, 3.6), ink::gold, rgb(0x6A4A08), 0.6);
  }
  painter.fill(ellipse({18.0, 13.5}, 6.0, 1.6), rgb(0xFFE58A));
  return canvas;
}

Canvas clearButtonPicture() {
  Canvas canvas(24, 24, rgb(0x000000));
  const Painter painter(canvas);
  painter.fill(circle({12.0, 12.0}, 11.5), rgb(0x404044));
  // The gradient parameter is y / 24, and the disc spans y 2 to 22, so it runs from about 0.08 to
  // 0.92.
  painter.fill(circle({12.0, 12.0}, 10.0), [](double, double y) { return mix(rgb(0xF04848), rgb(0x901010), y / 24.0); });
  painter.fill(ellipse({12.0, 7.5}, 6.0, 3.0), rgb(0xFFFFFF, 0.45));
  return canvas;
}

Canvas soundButtonGlyph() {
  Canvas canvas(32, 16, buttonFace);
  const Painter on(canvas);
  drawSpeaker(on);
  for (const double radius : {3.5, 6.0}) {
    std::vector<Point> arc;
    // The 0.81 bound keeps t = 0.8 despite accumulated rounding, which gives nine points per arc.
    for (double t = -0.8; t <= 0.81; t += 0.2) arc.push_back({9.0 + radius * std::cos(t), 8.0 + radius * std::sin(t)});
    on.line(arc, 1.1, ink::black);
  }
  // The off glyph fills the right half of the canvas, 16 units across.
  const Painter off = on.within(Affine::translate(16.0, 0.0));
  drawSpeaker(off);
  off.line({{10.5, 5.0}, {15.0, 11.0}}, 1.4, ink::red);
  off.line({{10.5, 11.0}, {15.0, 5.0}}, 1.4, ink::red);
  return canvas;
}

}  // namespace assetgen
