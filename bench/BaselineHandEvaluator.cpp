#include "BaselineHandEvaluator.h"

#include <bit>

// The evaluator the game used before its current one, kept as the baseline of
// bench_evaluator: same contract as EvaluateHand.
//
// Method, with no sorting, no branching on the cards and no allocation: each card
// adds one to the 4-bit counter of its rank in a 64-bit histogram, sets its rank's
// bit in a rank mask and ANDs its one-hot suit bit into the common suits. Summing,
// over the five cards, the count of each card's rank tells every matched shape
// apart (5 no match, 7 one pair, 9 two pair, 11 three, 13 full house, 17 four);
// the rank mask tells a run (five adjacent bits, or 10-J-Q-K-A). The pay ladder is
// applied at compile time to every shape; a hand looks its payout up.
// The loops over the five cards are unrolled: it cuts the time per hand by a quarter.
namespace {

struct CardTraits {
  std::uint8_t rankIndex;  // ace 0, 2..10 as 1..9, jack 10, queen 11, king 12
  std::uint8_t suitBit;    // one bit per suit
};

// Codes that are no playing card get a rank of their own and no suit, so that
// any five bytes are looked up safely (the payout they get is meaningless).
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

// A rank's counter is 2 or more when bit 1 or bit 2 of its nibble is set.
constexpr std::uint64_t kMatchedNibbles = 0x0666'6666'6666'6666;
constexpr std::uint64_t kJackOrBetterNibbles = 0x000F'FF00'0000'000F;  // K Q J ... A
constexpr unsigned kFiveInARow = 0b1'1111;
constexpr unsigned kTenToAce = 0b1'1110'0000'0001;  // 10, J, Q, K and the ace's bit 0

enum Run : unsigned { kNoRun, kRunFromBelow, kTenToAceRun };

constexpr unsigned RunOf(unsigned rankMask) {
  const bool fromBelow = (rankMask >> std::countr_zero(rankMask)) == kFiveInARow;
  return unsigned{fromBelow} + 2 * unsigned{rankMask == kTenToAce};
}

// The pay ladder over (count sum, a matched jack or better, run, flush).
constexpr HandKind Classify(unsigned countSum, bool jackOrBetterMatched, unsigned run,
                            bool flush) {
  if (run != kNoRun && flush) return run == kTenToAceRun ? HandKind::RoyalFlush
                                                         : HandKind::StraightFlush;
  if (countSum >= 17) return HandKind::FourOfAKind;
  if (countSum == 13) return HandKind::FullHouse;
  if (flush) return HandKind::Flush;
  if (run != kNoRun) return HandKind::Straight;
  if (countSum == 11) return HandKind::ThreeOfAKind;
  if (countSum == 9) return HandKind::TwoPair;
  if (countSum == 7 && jackOrBetterMatched) return HandKind::JacksOrBetter;
  return HandKind::Nothing;
}

constexpr unsigned kMaxCountSum = 25;  // five cards of one rank: only invalid hands
using PayoutTable =
    std::array<std::array<std::array<std::array<int, 2>, 3>, 2>, kMaxCountSum + 1>;

// Indexed by count sum, a matched jack or better, run, flush.
constexpr PayoutTable MakePayoutTable() {
  PayoutTable table{};
  for (unsigned countSum = 0; countSum <= kMaxCountSum; ++countSum)
    for (unsigned high = 0; high < 2; ++high)
      for (unsigned run = 0; run < 3; ++run)
        for (unsigned flush = 0; flush < 2; ++flush)
          table[countSum][high][run][flush] =
              PayTableEntry(Classify(countSum, high != 0, run, flush != 0)).payout;
  return table;
}

constexpr PayoutTable kPayoutByShape = MakePayoutTable();

}  // namespace

int BaselineEvaluateHand(const Hand& hand, WinMarks& winMarks) {
  std::array<unsigned, 5> countShift{};
  std::uint64_t rankCounts = 0;
  unsigned rankMask = 0;
  unsigned commonSuits = 0xF;
#pragma GCC unroll 5
  for (std::size_t i = 0; i < 5; ++i) {
    const CardTraits card = kCardTraits[hand[i]];
    countShift[i] = 4u * card.rankIndex;
    rankCounts += std::uint64_t{1} << countShift[i];
    rankMask |= 1u << card.rankIndex;
    commonSuits &= card.suitBit;
  }

  unsigned countSum = 0;
  std::array<bool, 5> matched{};
#pragma GCC unroll 5
  for (std::size_t i = 0; i < 5; ++i) {
    const unsigned count = static_cast<unsigned>(rankCounts >> countShift[i]) & 0xF;
    countSum += count;
    matched[i] = count >= 2;
  }
  const bool jackOrBetterMatched = (rankCounts & kMatchedNibbles & kJackOrBetterNibbles) != 0;

  const int payout =
      kPayoutByShape[countSum][jackOrBetterMatched][RunOf(rankMask)][commonSuits != 0];
  const bool wholeHand = payout >= 20;
#pragma GCC unroll 5
  for (std::size_t i = 0; i < 5; ++i) winMarks[i] = wholeHand || matched[i];
  return payout;
}
