#include "game/HandEvaluator.h"

#include <bit>

// Method, with no sorting and no allocation: each card adds one to the 4-bit
// counter of its rank in a 64-bit histogram, sets its rank's bit in a rank mask
// and ANDs its one-hot suit bit into the common suits. Summing, over the five
// cards, the count of each card's rank tells every matched kind apart
// (5 no match, 7 one pair, 9 two pair, 11 three, 13 full house, 17 four); five
// distinct ranks are a straight when the mask is five adjacent bits or 10-J-Q-K-A.
namespace {

struct CardTraits {
  std::uint8_t rankIndex;  // ace 0, 2..10 as 1..9, jack 10, queen 11, king 12
  std::uint8_t suitBit;    // one bit per suit
};

// Codes that are no playing card get a rank of their own and no suit, so that
// every byte can be looked up.
constexpr std::uint8_t kNoRankIndex = 13;

constexpr std::array<CardTraits, 256> MakeCardTraits() {
  std::array<CardTraits, 256> traits{};
  for (std::size_t code = 0; code < traits.size(); ++code) {
    const auto card = static_cast<std::uint8_t>(code);
    const int suit = CardSuit(card);
    traits[code] = suit == 0 ? CardTraits{kNoRankIndex, 0}
                             : CardTraits{static_cast<std::uint8_t>(CardRank(card) - 1),
                                          static_cast<std::uint8_t>(1u << (suit - 1))};
  }
  return traits;
}

constexpr std::array<CardTraits, 256> kCardTraits = MakeCardTraits();

constexpr unsigned kFiveInARow = 0b1'1111;
constexpr unsigned kTenToAce = 0b1'1110'0000'0001;  // 10, J, Q, K and the ace's bit 0
constexpr unsigned kJackOrBetterRanks = 0b1'1100'0000'0001;

constexpr bool IsFiveInARow(unsigned rankMask) {
  const int lowest = std::countr_zero(rankMask);
  return lowest <= 8 && (rankMask >> lowest) == kFiveInARow;
}

HandKind KindOfDistinctRanks(unsigned rankMask, bool flush) {
  const bool royal = rankMask == kTenToAce;
  const bool straight = royal || IsFiveInARow(rankMask);
  if (straight && flush) return royal ? HandKind::RoyalFlush : HandKind::StraightFlush;
  if (flush) return HandKind::Flush;
  return straight ? HandKind::Straight : HandKind::Nothing;
}

HandKind KindOfMatchedRanks(unsigned countSum, bool jackOrBetterMatched) {
  switch (countSum) {
    case 7: return jackOrBetterMatched ? HandKind::JacksOrBetter : HandKind::Nothing;
    case 9: return HandKind::TwoPair;
    case 11: return HandKind::ThreeOfAKind;
    case 13: return HandKind::FullHouse;
    default: return HandKind::FourOfAKind;  // 17
  }
}

}  // namespace

HandResult EvaluateHand(const Hand& hand) {
  std::array<CardTraits, 5> cards{};
  std::uint64_t rankCounts = 0;
  unsigned rankMask = 0;
  unsigned commonSuits = 0xF;
  for (std::size_t i = 0; i < hand.size(); ++i) {
    cards[i] = kCardTraits[hand[i]];
    rankCounts += std::uint64_t{1} << (4 * cards[i].rankIndex);
    rankMask |= 1u << cards[i].rankIndex;
    commonSuits &= cards[i].suitBit;
  }

  HandResult result{};
  unsigned countSum = 0;
  unsigned matchedRanks = 0;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const auto count = static_cast<unsigned>((rankCounts >> (4 * cards[i].rankIndex)) & 0xF);
    countSum += count;
    result.marks[i] = count >= 2;
    matchedRanks |= unsigned{count >= 2} << cards[i].rankIndex;
  }

  result.kind = countSum == 5
                    ? KindOfDistinctRanks(rankMask, commonSuits != 0)
                    : KindOfMatchedRanks(countSum, (matchedRanks & kJackOrBetterRanks) != 0);
  result.payout = PayTableEntry(result.kind).payout;
  if (result.payout >= 20) result.marks.fill(true);
  return result;
}
