#include "analyse/CardText.h"

#include <array>
#include <cctype>

namespace {

constexpr std::string_view kRanks = "A23456789TJQK";  // in the order of the codes
constexpr std::string_view kSuits = "SHCD";           // in the order of the code blocks

struct SuitSymbol {
  std::string_view utf8;
  int suit;  // 1 Spades .. 4 Diamonds
};
constexpr std::array<SuitSymbol, 8> kSuitSymbols = {{
    {"♠", 1},
    {"♥", 2},
    {"♣", 3},
    {"♦", 4},
    {"♤", 1},
    {"♡", 2},
    {"♧", 3},
    {"♢", 4},
}};

// 1..13, or 0; takes the rank off the front of the text.
int TakeRank(std::string_view& text) {
  if (text.starts_with("10")) {
    text.remove_prefix(2);
    return 10;
  }
  if (text.empty()) return 0;
  const std::size_t at =
      kRanks.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
  if (at == std::string_view::npos) return 0;
  text.remove_prefix(1);
  return static_cast<int>(at) + 1;
}

// 1..4, or 0 unless the text is exactly one suit.
int SuitOf(std::string_view text) {
  if (text.size() == 1) {
    const std::size_t at =
        kSuits.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
  }
  for (const SuitSymbol& symbol : kSuitSymbols)
    if (text == symbol.utf8) return symbol.suit;
  return 0;
}

}  // namespace

std::optional<cdCardDeck> CardFromText(std::string_view text) {
  const int rank = TakeRank(text);
  const int suit = SuitOf(text);
  if (rank == 0 || suit == 0) return std::nullopt;
  return static_cast<cdCardDeck>(13 * (suit - 1) + rank);
}

std::string CardText(cdCardDeck code) {
  const int rank = CardRank(code);
  const int suit = CardSuit(code);
  if (rank == 0) return "?";
  return {kRanks[static_cast<std::size_t>(rank - 1)], kSuits[static_cast<std::size_t>(suit - 1)]};
}
