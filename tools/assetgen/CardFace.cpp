/*
 * Builds the 52 card faces on a shared blank card: corner ranks and suits, then either the ace
 * ornament, a pip layout or a court portrait. The corner marks are drawn once in the top-left and
 * again through a half turn about the card centre. blankCard is also used by the backs and the
 * joker, and drawCornerRank serves any text in the index corner.
 */
#include "CardFace.hpp"

#include <array>
#include <string>
#include <vector>

#include "CourtCards.hpp"

namespace assetgen {

namespace {

constexpr double cornerRadius = 3.5;
constexpr double indexCentreX = 12.5;
constexpr double rankCapHeight = 16.0;
// The baseline sits one cap height below a 6-unit top gap, at 22.
constexpr double rankBaseline = 6.0 + rankCapHeight;
constexpr double indexSuitWidth = 12.5;
constexpr double indexSuitCentreY = 32.0;
constexpr double pipWidth = 23.0;

// Pip positions of the ace to ten: column (0 left, 1 centre, 2 right) and row (0 top .. 1 bottom).
struct PipPlace {
  int column;
  double row;
};

const std::vector<PipPlace>& pipLayout(int rank) {
  // Indexed by rank, so the rank must be 0..10; entry 0 is empty and each other entry has as many
  // places as its rank.
  static const std::array<std::vector<PipPlace>, 11> layouts{{
      {},
      {{1, 0.5}},
      {{1, 0.0}, {1, 1.0}},
      {{1, 0.0}, {1, 0.5}, {1, 1.0}},
      {{0, 0.0}, {2, 0.0}, {0, 1.0}, {2, 1.0}},
      {{0, 0.0}, {2, 0.0}, {1, 0.5}, {0, 1.0}, {2, 1.0}},
      {{0, 0.0}, {2, 0.0}, {0, 0.5}, {2, 0.5}, {0, 1.0}, {2, 1.0}},
      {{0, 0.0}, {2, 0.0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1.0}, {2, 1.0}},
      {{0, 0.0}, {2, 0.0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1.0}, {2, 1.0}},
      {{0, 0.0}, {2, 0.0}, {0, 1 / 3.0}, {2, 1 / 3.0}, {1, 0.5}, {0, 2 / 3.0}, {2, 2 / 3.0}, {0, 1.0}, {2, 1.0}},
      {{0, 0.0}, {2, 0.0}, {1, 1 / 6.0}, {0, 1 / 3.0}, {2, 1 / 3.0}, {0, 2 / 3.0}, {2, 2 / 3.0}, {1, 5 / 6.0},
       {0, 1.0}, {2, 1.0}},
  }};
  return layouts[static_cast<std::size_t>(rank)];
}

Point pipCentre(PipPlace place) {
  constexpr std::array<double, 3> columns{41.0, card::centre.x, 98.0};
  constexpr double top = 36.0;
  constexpr double bottom = card::height - 36.0;
  // Rows map between y = 36 and y = 158; row 0.5 gives 97, the card's centre, and row 0.25 gives
  // 36 + 122 * 0.25 = 66.5.
  return {columns[static_cast<std::size_t>(place.column)], top + (bottom - top) * place.row};
}

void drawPips(const Painter& painter, Suit suit, int rank) {
  const Path shape = suitShape(suit);
  for (const PipPlace place : pipLayout(rank))
    painter.within(suitPlacement(pipCentre(place), pipWidth, place.row > 0.5)).fill(shape, suitInk(suit));
}

void drawAce(const Painter& painter, Suit suit) {
  const Path shape = suitShape(suit);
  const double width = suit == Suit::Spades ? 62.0 : 50.0;
  painter.within(suitPlacement(card::centre, width)).fill(shape, suitInk(suit));
  if (suit == Suit::Spades) {
    // The ace of spades carries an ornament: a white inner spade with a black heart of it.
    painter.within(suitPlacement(card::centre + Point{0.0, -2.0}, 30.0)).fill(shape, ink::white);
    painter.within(suitPlacement(card::centre + Point{0.0, -3.0}, 18.0)).fill(shape, ink::black);
  }
}

std::string rankText(int rank) {
  constexpr std::array<const char*, 14> texts{"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  // Valid for ranks 0..13; entry 0 is the empty string.
  return texts[static_cast<std::size_t>(rank)];
}

void drawIndexSuit(const Painter& painter, Suit suit) {
  painter.within(suitPlacement({indexCentreX, indexSuitCentreY}, indexSuitWidth)).fill(suitShape(suit), suitInk(suit));
}

}  // namespace

Canvas blankCard(int width, int height) {
  Canvas canvas(width, height, ink::screenBlue);
  const Painter painter(canvas);
  const Path outer = roundedRectangle(0.0, 0.0, width, height, cornerRadius);
  // The border colour fills the whole rounded card, and the white card inset by 1 with a radius 1
  // smaller leaves a 1-unit border even along the corners.
  painter.fill(outer, ink::cardBorder);
  painter.fill(roundedRectangle(1.0, 1.0, width - 2.0, height - 2.0, cornerRadius - 1.0), ink::white);
  return canvas;
}

void drawCornerRank(const Painter& painter, const Font& font, std::string_view text, Colour colour) {
  // Two-character text, such as the "10", is narrowed to 74 per cent so it fits the same index
  // column.
  const double narrowing = text.size() > 1 ? 0.74 : 1.0;
  const Path glyphs = centreText(font.text(text, rankCapHeight), indexCentreX, rankBaseline, narrowing);
  painter.fill(glyphs, colour);
  // The same glyphs drawn through a half turn about the centre land upside down in the
  // bottom-right corner.
  painter.within(Affine::halfTurn(card::centre)).fill(glyphs, colour);
}

Canvas cardFace(Suit suit, int rank, const Font& font) {
  Canvas canvas = blankCard(card::width, card::height);
  const Painter painter(canvas);
  drawCornerRank(painter, font, rankText(rank), suitInk(suit));
  drawIndexSuit(painter, suit);
  drawIndexSuit(painter.within(Affine::halfTurn(card::centre)), suit);
  if (rank == 1)
    drawAce(painter, suit);
  else if (rank <= 10)
    drawPips(painter, suit, rank);
  else
    drawCourt(canvas, suit, rank);
  return canvas;
}

}  // namespace assetgen
