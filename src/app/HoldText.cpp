/*
 * Turns card codes into rank and suit text; HoldText walks the hand's positions in order and joins
 * the text of each card Keeps reports held.
 */
#include "app/HoldText.h"

#include <array>
#include <string_view>

namespace {

// Index 0 stays empty so ranks 1..13 index their text directly; kSuits does the same for suits
// 1..4.
constexpr std::array<std::string_view, 14> kRanks = {"", "A", "2", "3", "4", "5", "6",
                                                     "7", "8", "9", "10", "J", "Q", "K"};
constexpr std::array<std::string_view, 5> kSuits = {"", "\u2660", "\u2665", "\u2663", "\u2666"};

}  // namespace

std::string RankText(cdCardDeck code) { return std::string(kRanks[static_cast<std::size_t>(CardRank(code))]); }

std::string SuitSymbol(cdCardDeck code) { return std::string(kSuits[static_cast<std::size_t>(CardSuit(code))]); }

std::string CardSymbolText(cdCardDeck code) { return RankText(code) + SuitSymbol(code); }

std::string HoldText(const Hand& dealt, HoldMask hold) {
  std::string text;
  for (std::size_t at = 0; at < dealt.size(); ++at) {
    if (!Keeps(hold, at)) continue;
    // A space only between cards, never before the first.
    if (!text.empty()) text += ' ';
    text += CardSymbolText(dealt[at]);
  }
  return text.empty() ? "nothing" : text;
}
