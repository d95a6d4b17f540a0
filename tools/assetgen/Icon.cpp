/*
 * Draws the application icon as four aces fanned about a pivot near the bottom of a 128-unit
 * square, then scaled to the requested pixel size.
 */
#include "Icon.hpp"

#include "Painter.hpp"
#include "Suits.hpp"

namespace assetgen {

namespace {

constexpr double cardWidth = 56.0;
constexpr double cardHeight = 80.0;

// One card centred on the origin with a big pip and its corner letter.
void drawAce(const Painter& painter, const Font& font, Suit suit) {
  // The shadow goes first, offset down and right, so the card drawn next covers all of it but its
  // edge.
  painter.fill(roundedRectangle(-cardWidth / 2 + 1.5, -cardHeight / 2 + 2.5, cardWidth, cardHeight, 5.0), rgb(0x000000, 0.35));
  painter.inked(roundedRectangle(-cardWidth / 2, -cardHeight / 2, cardWidth, cardHeight, 5.0), ink::white, ink::cardBorder, 1.2);
  painter.within(suitPlacement({0.0, 4.0}, 28.0)).fill(suitShape(suit), suitInk(suit));
  painter.fill(centreText(font.text("A", 13.0), -cardWidth / 2 + 9.0, -cardHeight / 2 + 17.0), suitInk(suit));
}

}  // namespace

Canvas appIcon(const Font& font, int size) {
  Canvas canvas(size, size, rgb(0x000000, 0.0));
  // Drawn on a 128-unit square.
  const Painter painter = Painter(canvas).within(Affine::scale(size / 128.0, size / 128.0));
  double angle = -0.42;
  for (const Suit suit : {Suit::Diamonds, Suit::Clubs, Suit::Hearts, Suit::Spades}) {
    // Read right to left: the card centre is lifted 58 units above the origin, turned, then moved
    // so the pivot sits at (64, 118). The angles -0.42, -0.14, 0.14 and 0.42 make a symmetric fan,
    // and each later suit lies over the one before it.
    const Affine place = Affine::translate(64.0, 118.0) * Affine::rotate(angle) * Affine::translate(0.0, -58.0);
    drawAce(painter.within(place), font, suit);
    angle += 0.28;
  }
  return canvas;
}

}  // namespace assetgen
