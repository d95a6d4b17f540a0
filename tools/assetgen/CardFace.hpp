#pragma once

#include <string_view>

#include "Canvas.hpp"
#include "Font.hpp"
#include "Painter.hpp"
#include "Suits.hpp"

namespace assetgen {

// The large card pictures: 139 x 194.
namespace card {
inline constexpr int width = 139;
inline constexpr int height = 194;
inline constexpr Point centre{width / 2.0, height / 2.0};
}  // namespace card

// A white card with rounded corners and a thin border; outside the rounding lies screen blue.
Canvas blankCard(int width, int height);
// Draws `text` in the top-left corner and, turned half a turn, in the bottom-right one.
void drawCornerRank(const Painter& painter, const Font& font, std::string_view text, Colour colour);
// One of the 52 faces; rank 1 is the ace, 11..13 the courts.
Canvas cardFace(Suit suit, int rank, const Font& font);

}  // namespace assetgen
