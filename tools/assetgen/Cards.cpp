/*
 * Writes every card picture as a bitmap through Output. It writes 52 faces named from suit and
 * rank, then the joker and nine backs, each with its own colour depth and header form.
 */
#include "Cards.hpp"

#include <array>
#include <string>

#include "CardBacks.hpp"
#include "CardFace.hpp"
#include "Joker.hpp"

namespace assetgen {

namespace {

std::string resourceName(Suit suit, int rank) {
  constexpr std::array<const char*, 14> ranks{"",  "ACE", "2", "3",    "4",     "5",   "6",
                                              "7", "8",   "9", "10", "JACK", "QUEEN", "KING"};
  constexpr std::array<const char*, 4> suits{"SPADES", "HEARTS", "CLUBS", "DIAMONDS"};
  // Gives the resource name, such as "CDQUEENOFHEARTS" for the queen of hearts; the suit array's
  // order must match the Suit values used as indices.
  return std::string("CD") + ranks[static_cast<std::size_t>(rank)] + "OF" + suits[static_cast<std::size_t>(suit)];
}

std::filesystem::path cardFile(const std::string& name) { return std::filesystem::path("cards") / (name + ".bmp"); }

}  // namespace

void writeCards(const Output& output, const Font& font) {
  for (const Suit suit : {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds})
    for (int rank = 1; rank <= 13; ++rank)
      output.bitmap(cardFile(resourceName(suit, rank)), cardFace(suit, rank, font), 8);
  output.bitmap(cardFile("CDJOKER"), jokerCard(font), 8);
  for (int back = 1; back <= 9; ++back) {
    // Backs 8 and 9 keep the old core header, so readers must accept both forms.
    const BmpHeader header = back >= 8 ? BmpHeader::Core : BmpHeader::Info;
    // Large backs get a depth of 8 and small ones 4.
    output.bitmap(cardFile("CDCARDBACK" + std::to_string(back)), cardBack(back), isLargeBack(back) ? 8 : 4, header);
  }
}

}  // namespace assetgen
