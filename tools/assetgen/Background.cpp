/*
 * Paints the 800 x 600 background onto one canvas in layers: bezel, screen, badge, speaker grille,
 * power light, with each layer painted over the earlier ones. Places are given in the window's
 * client pixels and scaled to picture pixels by fromClientX and fromClientY. Shading comes from
 * per-pixel functions passed as paints, some with noise mixed in.
 */
#include "Background.hpp"

#include <algorithm>
#include <cmath>

#include "Noise.hpp"
#include "Painter.hpp"
#include "Suits.hpp"

namespace assetgen {

namespace {

constexpr int pictureWidth = 800;
constexpr int pictureHeight = 600;
// The window stretches the picture over its 813 x 607 client area; layout is in client pixels.
constexpr double fromClientX(double x) { return x * pictureWidth / 813.0; }
// fromClientY(80) = 80 * 600 / 607, about 79.1.
constexpr double fromClientY(double y) { return y * pictureHeight / 607.0; }

// The screen spans client 35..785 x 80..530; above client y 22 the top edge stays black.
constexpr double screenLeft = fromClientX(35.0);
constexpr double screenTop = fromClientY(80.0);
constexpr double screenRight = fromClientX(785.0);
constexpr double screenBottom = fromClientY(530.0);
constexpr double screenRadius = 16.0;
// About 22.7; rows above it keep the canvas's black.
constexpr double bezelTop = fromClientY(23.0);

Colour plastic(double x, double y) {
  // The shade falls linearly from 0.17 at bezelTop to 0.08 at the bottom row, plus a small noise
  // term; blue is 6% higher.
  const double shade = 0.17 - 0.09 * (y - bezelTop) / (pictureHeight - bezelTop) + 0.015 * pixelNoise(x, y, 7);
  return {shade, shade, shade * 1.06, 1.0};
}

Colour screenGlow(double x, double y) {
  const double dx = (x - (screenLeft + screenRight) / 2) / ((screenRight - screenLeft) / 2);
  const double dy = (y - (screenTop + screenBottom) / 2) / ((screenBottom - screenTop) / 2);
  // dx and dy run from -1 at one screen edge to 1 at the other, so fall is 0 at the centre, 0.55
  // at the middle of the sides, 0.45 at the middle of top and bottom, and 1 at the corners.
  const double fall = std::clamp(0.55 * dx * dx + 0.45 * dy * dy, 0.0, 1.0);
  return mix(rgb(0x2A4FC4), rgb(0x0C1F6E), fall);
}

// Growing each side and the radius by the same amount keeps the outlines concentric.
Path screenShape(double grow) {
  return roundedRectangle(screenLeft - grow, screenTop - grow, screenRight - screenLeft + 2 * grow,
                          screenBottom - screenTop + 2 * grow, screenRadius + grow);
}

void drawBezel(const Painter& painter) {
  // The body runs 20 pixels below the picture, so only its top corners show rounded.
  const Path body = roundedRectangle(0.0, bezelTop, pictureWidth, pictureHeight - bezelTop + 20.0, 14.0);
  painter.fill(body, Paint(plastic));
  // Light catches the top edge of the case and the lip around the screen; the recess is dark.
  painter.fill(rectangle(10.0, bezelTop + 0.5, pictureWidth - 20.0, 1.5), rgb(0x7A7A80, 0.8));
  // Each smaller fill covers the middle of the one before, leaving a 1.5-pixel lip and a 9.5-pixel
  // recess; the 3-pixel dark ring is then covered inside by the screen in drawScreen.
  painter.fill(screenShape(14.0), rgb(0x5A5A60, 0.55));
  painter.fill(screenShape(12.5), [](double, double y) {
    return mix(rgb(0x050506), rgb(0x2A2A2E), std::clamp((y - screenTop) / (screenBottom - screenTop), 0.0, 1.0));
  });
  painter.fill(screenShape(3.0), rgb(0x020203));
}

void drawScreen(const Painter& painter) {
  painter.fill(screenShape(0.0), Paint(screenGlow));
  // A faint reflection of the room across the top left of the glass.
  Path reflection;
  reflection.moveTo({screenLeft + 10.0, screenTop + 6.0}).lineTo({screenLeft + 260.0, screenTop + 6.0})
      .quadTo({screenLeft + 120.0, screenTop + 60.0}, {screenLeft + 6.0, screenTop + 150.0});
  painter.fill(reflection, rgb(0xFFFFFF, 0.05));
}

// The maker's badge under the top edge: a brushed plate with the four suits.
void drawBadge(const Painter& painter) {
  const double left = fromClientX(346.0);
  const double top = fromClientY(40.0);
  const double width = fromClientX(46.0);
  const double height = fromClientY(18.0);
  painter.fill(roundedRectangle(left - 1.0, top - 1.0, width + 2.0, height + 2.0, 4.0), rgb(0x0A0A0A));
  painter.fill(roundedRectangle(left, top, width, height, 3.5), [top, height](double x, double y) {
    return mix(rgb(0xE4E4E8), rgb(0x8C8C94), (y - top) / height + 0.04 * pixelNoise(x, y, 11));
  });
  // Slots 0.5 to 3.5 over 4 put the suit centres at 1/8, 3/8, 5/8 and 7/8 of the badge's width.
  double slot = 0.5;
  for (const Suit suit : {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds}) {
    const Point centre{left + width * slot / 4.0, top + height / 2.0};
    painter.within(suitPlacement(centre, 8.5)).fill(suitShape(suit), suitInk(suit));
    slot += 1.0;
  }
}

void drawSpeakerGrille(const Painter& painter) {
  for (int slot = 0; slot < 9; ++slot) {
    // Nine slots, 11 client pixels apart.
    const double x = fromClientX(36.0 + 11.0 * slot);
    painter.fill(roundedRectangle(x, fromClientY(545.0), 4.0, 20.0, 2.0), rgb(0x050505));
    // A faint highlight along the bottom edge of each slot.
    painter.fill(rectangle(x + 0.5, fromClientY(545.0) + 19.0, 3.0, 1.0), rgb(0x55555A, 0.6));
  }
}

void drawPowerLight(const Painter& painter) {
  const Point centre{fromClientX(770.0), fromClientY(556.0)};
  painter.fill(circle(centre, 4.0), rgb(0x0A0A0A));
  painter.fill(circle(centre, 2.8), rgb(0x3CE060));
  // A small highlight up and to the left of the light's centre.
  painter.fill(circle(centre + Point{-0.8, -0.8}, 1.0), rgb(0xD8FFD8));
}

}  // namespace

Canvas backgroundPicture() {
  // Everything that follows paints over this black canvas.
  Canvas canvas(pictureWidth, pictureHeight, rgb(0x000000));
  const Painter painter(canvas);
  drawBezel(painter);
  drawScreen(painter);
  drawBadge(painter);
  drawSpeakerGrille(painter);
  drawPowerLight(painter);
  return canvas;
}

}  // namespace assetgen
