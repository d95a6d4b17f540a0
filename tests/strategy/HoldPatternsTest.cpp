#include <gtest/gtest.h>

#include <ostream>
#include <vector>
#include <string>
#include <string_view>

#include "strategy/SuitClasses.h"
#include "strategy/HoldPatterns.h"
#include "support/HandText.h"

namespace {

struct TellingHold {
  std::string_view dealt;
  std::string_view kept;
  std::string_view pattern;
};

void PrintTo(const TellingHold& hold, std::ostream* out) {
  *out << hold.dealt << " keeping " << hold.kept;
}

// Holds whose names are easy to get wrong: a hand that fits several words takes the
// narrowest, and a draw is named by the cards kept, not by what else the deal holds.
constexpr TellingHold kTellingHolds[] = {
    // A straight that is also four to a royal flush: each hold has its own name.
    {"Th Jh Qh Kh As", "Th Jh Qh Kh As", "Straight"},
    {"Th Jh Qh Kh As", "Th Jh Qh Kh", "Four to a royal flush"},
    {"Th Jh Qh Kh Ah", "Th Jh Qh Kh Ah", "Royal flush"},
    {"9h Th Jh Qh Kh", "9h Th Jh Qh Kh", "Straight flush"},
    // Ace-low straights and draws: the ace counts low as well as high.
    {"As 2h 3c 4d 5s", "As 2h 3c 4d 5s", "Straight"},
    {"As 2h 3c 4d 9s", "As 2h 3c 4d", "Four to an inside straight, one high card"},
    {"As 2s 3s 7d 9c", "As 2s 3s", "Three to a straight flush, two gaps, one high card"},
    {"2s 3h 4c 5d 9s", "2s 3h 4c 5d", "Four to an outside straight, no high card"},
    {"Js Qh Kc Ad 2s", "Js Qh Kc Ad", "Ace, king, queen, jack"},
    {"Ts Jh Qc Kd 2s", "Ts Jh Qc Kd", "King, queen, jack, ten"},
    // A four-card straight flush draw is also four to a flush: the straight flush names it.
    {"5h 6h 7h 8h Ks", "5h 6h 7h 8h", "Four to an open straight flush"},
    {"5h 6h 8h 9h Ks", "5h 6h 8h 9h", "Four to an inside straight flush"},
    {"Ah 2h 3h 4h Ks", "Ah 2h 3h 4h", "Four to an inside straight flush"},
    {"5h 6h 8h Jh Ks", "5h 6h 8h Jh", "Four to a flush, one high card"},
    // A high pair inside four to a flush.
    {"Jh Js 5h 8h 2h", "Jh Js", "High pair"},
    {"Jh Js 5h 8h 2h", "Jh 5h 8h 2h", "Four to a flush, one high card"},
    {"Th Ts 5h 8h 2h", "Th Ts", "Low pair"},
    {"Th Ts 5h 5c 2h", "Th Ts 5h 5c", "Two pair"},
    {"Th Ts Tc 5c 5h", "Th Ts Tc 5c 5h", "Full house"},
    {"Th Ts Tc Td 5h", "Th Ts Tc Td 5h", "Four of a kind"},
    {"Th Ts Tc Td 5h", "Th Ts Tc Td", "Four of a kind"},
    {"Th Ts Tc 8d 5h", "Th Ts Tc", "Three of a kind"},
    {"Th Ts Tc 8d 5h", "Th Ts Tc 8d", "Other hold with three of a kind"},
    // Draws to a royal flush are named by their cards where that changes their worth.
    {"Kh Qh Jh 2s 3c", "Kh Qh Jh", "Three to a royal flush: king, queen, jack"},
    {"Ah Qh Jh 2s 3c", "Ah Qh Jh", "Three to a royal flush, ace high, no ten"},
    {"Th Qh Kh 2s 3c", "Th Qh Kh", "Three to a royal flush with a ten, no ace"},
    {"Th Ah Kh 2s 3c", "Th Ah Kh", "Three to a royal flush: ace, ten and a high card"},
    {"Qh Jh 2s 3c 7d", "Qh Jh", "Suited queen and jack"},
    {"Kh Jh 2s 3c 7d", "Kh Jh", "Suited king and queen, or king and jack"},
    {"Ah Jh 2s 3c 7d", "Ah Jh", "Suited ace and a high card"},
    {"Th Jh 2s 3c 7d", "Th Jh", "Suited jack and ten"},
    {"Th Ah 2s 3c 7d", "Th Ah", "Suited ace and ten"},
    // Three to a straight flush by gaps (ace-ended draws count as gapped) and high cards.
    {"5h 6h 7h 2s Kc", "5h 6h 7h", "Three to a straight flush, no gaps, no high card"},
    {"9h Th Jh 2s 3c", "9h Th Jh", "Three to a straight flush, no gaps, one high card"},
    {"2h 3h 4h 9s Kc", "2h 3h 4h", "Three to a straight flush, one gap, no high card"},
    {"9h Jh Qh 2s 3c", "9h Jh Qh", "Three to a straight flush, one gap, two high cards"},
    {"5h 6h 9h 2s Kc", "5h 6h 9h", "Three to a straight flush, two gaps, no high card"},
    // Unsuited high cards.
    {"Kh Qs Jc 2s 3c", "Kh Qs Jc", "King, queen, jack unsuited"},
    {"Ah Qs Jc 2s 3c", "Ah Qs Jc", "Three unsuited high cards with an ace"},
    {"Ah Qs Jc 2s 3c", "Qs Jc", "Unsuited queen and jack"},
    {"Ah Ks 8c 2s 3c", "Ah Ks", "Unsuited ace and a high card"},
    {"Kh Js 8c 2s 3c", "Kh Js", "Unsuited king and queen, or king and jack"},
    {"Kh 9s 8c 2s 3c", "Kh", "King alone"},
    {"Kh 9s 8c 2s 3c", "", "Discard everything"},
    {"Kh 9s 8c 2s 3c", "9s 8c", "Other hold"},
    {"Kh 9s 8s 2s 3c", "9s 8s 2s", "Three to a flush"},
};

class TellingHoldTest : public ::testing::TestWithParam<TellingHold> {};

TEST_P(TellingHoldTest, IsNamedAsPlayersNameIt) {
  const Hand dealt = ParseHand(GetParam().dealt);
  const HoldMask hold = HoldOfCards(dealt, GetParam().kept);
  EXPECT_EQ(HoldPatterns()[PatternOf(dealt, hold)].name, GetParam().pattern);
}

INSTANTIATE_TEST_SUITE_P(Holds, TellingHoldTest, ::testing::ValuesIn(kTellingHolds));

// Renaming suits or reordering the cards never changes a name: it depends on the cards alone.
TEST(HoldPatterns, DependOnTheCardsNotOnTheirPlacesOrSuitNames) {
  const Hand dealt = ParseHand("As 2s 3s 7d 9c");
  const Hand renamed = ParseHand("9h 3d 7s Ad 2d");  // spades to diamonds, shuffled
  for (HoldMask hold = 0; hold < kHoldCount; ++hold) {
    HoldMask same = 0;
    for (std::size_t i = 0; i < dealt.size(); ++i)
      if (Keeps(hold, i))
        for (std::size_t j = 0; j < renamed.size(); ++j)
          if (CardRank(renamed[j]) == CardRank(dealt[i])) same |= static_cast<HoldMask>(1u << j);
    EXPECT_EQ(PatternOf(dealt, hold), PatternOf(renamed, same)) << int{hold};
  }
}

// Every row is reachable: a row hidden under broader rows above it would be dead data.
TEST(HoldPatterns, EveryRowNamesSomeHold) {
  std::vector<bool> named(HoldPatterns().size());
  for (const SuitClass& suitClass : SuitClasses())
    for (HoldMask hold = 0; hold < kHoldCount; ++hold) named[PatternOf(suitClass.deal, hold)] = true;
  for (std::size_t id = 0; id < HoldPatterns().size(); ++id)
    EXPECT_TRUE(named[id]) << HoldPatterns()[id].name;
}

TEST(HoldPatterns, HigherCardsHaveTheLargerKey) {
  const Hand dealt = ParseHand("Ah Ks Qc Js 3c");
  const auto key = [&](std::string_view kept) { return HighCardsKey(dealt, HoldOfCards(dealt, kept)); };
  EXPECT_GT(key("Ks Qc"), key("Qc Js"));
  EXPECT_GT(key("Ah Js"), key("Ks Qc"));
  EXPECT_GT(key("Ks Qc Js"), key("Ks Qc"));
}

}  // namespace
