/*
 * These tests fix the card-code scheme. Codes 1 to 52 form four blocks of thirteen, Ace to King,
 * one block per suit. Code 53 is the joker, codes 54 to 62 are card backs, and any other byte has
 * suit and rank 0. The tests check suit and rank at the block edges, the jack-or-better set across
 * every byte value, resource names with their hex fallback, and the literal name table against the
 * naming rule.
 */
#include "cards/CardCodes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct Classification {
  int code;
  int suit;
  int rank;
};

TEST(CardCodes, SuitAndRankAtTheEdgesOfEachBlock) {
  // Each block's first, tenth and last codes, plus codes outside 1..52. For example, 14 opens the
  // second block, so it is suit 2, rank 1.
  const Classification cases[] = {
      {1, 1, 1},   {14, 2, 1},   {27, 3, 1},   {40, 4, 1},    // aces
      {13, 1, 13}, {26, 2, 13},  {39, 3, 13},  {52, 4, 13},   // kings
      {10, 1, 10}, {23, 2, 10},  {36, 3, 10},  {49, 4, 10},   // tens
      {0, 0, 0},   {53, 0, 0},   {54, 0, 0},   {62, 0, 0},  {255, 0, 0},
  };
  for (const Classification& c : cases) {
    const auto code = static_cast<std::uint8_t>(c.code);
    EXPECT_EQ(CardSuit(code), c.suit) << "code " << c.code;
    EXPECT_EQ(CardRank(code), c.rank) << "code " << c.code;
  }
}

TEST(CardCodes, JackOrBetterExactlyForAcesJacksQueensKings) {
  const std::set<int> jackOrBetter = {1,  11, 12, 13, 14, 24, 25, 26,
                                      27, 37, 38, 39, 40, 50, 51, 52};
  // Every byte value is tried, so no code outside the sixteen listed may count as jack or better.
  for (int code = 0; code <= 255; ++code) {
    EXPECT_EQ(IsJackOrBetter(static_cast<std::uint8_t>(code)), jackOrBetter.contains(code))
        << "code " << code;
  }
}

TEST(CardCodes, ResourceNamesAndHexFallback) {
  // Unknown codes fall back to "$" plus eight uppercase hex digits, for example 171 gives
  // "$000000AB".
  const std::pair<int, std::string> cases[] = {
      {1, "cdAceofSpades"},     {10, "cd10ofSpades"},   {23, "cd10ofHearts"},
      {37, "cdJackofClubs"},    {51, "cdQueenofDiamonds"},
      {53, "CdJoker"},          {54, "cdCardBack1"},    {60, "cdCardBack7"},
      {62, "cdCardBack9"},      {0, "$00000000"},       {63, "$0000003F"},
      {171, "$000000AB"},       {255, "$000000FF"},
  };
  for (const auto& [code, name] : cases) {
    EXPECT_EQ(CardResourceName(static_cast<std::uint8_t>(code)), name);
  }
  EXPECT_EQ(CardResourceName(cdJoker), "CdJoker");
  EXPECT_EQ(CardResourceName(cdCardBack7), "cdCardBack7");
}

// The literal table against the naming rule, so a typo or a swapped entry shows.
TEST(CardCodes, NameTableFollowsTheNamingRule) {
  const std::string rankWords[] = {"Ace", "2", "3",  "4",    "5",     "6",   "7",
                                   "8",   "9", "10", "Jack", "Queen", "King"};
  const std::string suitWords[] = {"Spades", "Hearts", "Clubs", "Diamonds"};
  std::set<std::string_view> distinct;
  for (std::size_t i = 0; i < CardNames.size(); ++i) {
    const CardName& entry = CardNames[i];
    // Entry i must hold code i + 1, so a code's table index is its value minus one.
    ASSERT_EQ(entry.code, i + 1) << "entries are in code order";
    EXPECT_LE(entry.name.size(), 18u) << entry.name;
    distinct.insert(entry.name);
    if (entry.code <= 52) {
      const auto rank = static_cast<std::size_t>(CardRank(entry.code) - 1);
      const auto suit = static_cast<std::size_t>(CardSuit(entry.code) - 1);
      EXPECT_EQ(entry.name, "cd" + rankWords[rank] + "of" + suitWords[suit]);
    } else if (entry.code >= 54) {
      // Back names count from 54, for example 60 gives cdCardBack7.
      EXPECT_EQ(entry.name, "cdCardBack" + std::to_string(entry.code - 53));
    }
  }
  // An equal count means no two entries share a name.
  EXPECT_EQ(distinct.size(), CardNames.size());
}

}  // namespace
