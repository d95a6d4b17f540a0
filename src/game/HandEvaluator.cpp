#include "game/HandEvaluator.h"

#include <cstdint>

// Method, with no sorting, no branching on the cards and no allocation. Each card has one
// rank bit and one suit bit. A chain over the five cards keeps the ranks seen so far and the
// ranks seen again (the matched ranks). The ranks seen index a table giving how many
// differ and whether they run; with whether two ranks are matched, whether a matched rank is
// a jack or better, and whether all five cards share a suit, that picks the kind from a
// table of every shape. The cards of matched ranks are the ones marked below 20.
namespace {

// Bits 0..12: the rank (ace 0, 2..10 as 1..9, jack 10, queen 11, king 12); bits 16..19: the
// suit. Codes that are no playing card get rank bit 13 and no suit, so that any five bytes
// are looked up safely (the kind they get is meaningless).
constexpr unsigned kRankBits = 14;
constexpr unsigned kNoRankIndex = 13;
constexpr unsigned kSuitShift = 16;
constexpr std::uint32_t kSuitBits = 0xFu << kSuitShift;

constexpr std::array<std::uint32_t, 256> MakeCardBits() {
  std::array<std::uint32_t, 256> bits{};
  for (std::size_t code = 0; code < bits.size(); ++code) {
    const auto card = static_cast<std::uint8_t>(code);
    const int suit = CardSuit(card);
    bits[code] = suit == 0 ? 1u << kNoRankIndex
                           : 1u << (CardRank(card) - 1) | 1u << (kSuitShift + static_cast<unsigned>(suit) - 1);
  }
  return bits;
}

constexpr std::array<std::uint32_t, 256> kCardBits = MakeCardBits();

constexpr unsigned kFiveInARow = 0b1'1111;
constexpr unsigned kTenToAce = 0b1'1110'0000'0001;  // 10, J, Q, K and the ace's bit 0
constexpr unsigned kJackOrBetter = 0b1'1100'0000'0001;  // K, Q, J and the ace

// What the set of ranks in a hand tells: how many differ and, for five, whether they run.
enum RankSet : std::uint8_t {
  kFiveApart,
  kRunFromBelow,
  kTenToAceRun,
  kFourRanks,   // one pair
  kThreeRanks,  // two pair or three of a kind
  kTwoRanks,    // full house or four of a kind
  kOneRank,     // five of a rank: only codes that are no card
};

constexpr RankSet RankSetOf(unsigned ranks) {
  int distinct = 0;
  for (unsigned bits = ranks; bits != 0; bits &= bits - 1) ++distinct;
  if (distinct <= 1) return kOneRank;
  if (distinct < 5) return static_cast<RankSet>(kFourRanks + (4 - distinct));
  unsigned lowest = ranks;
  while ((lowest & 1u) == 0) lowest >>= 1;
  if (lowest == kFiveInARow) return kRunFromBelow;
  return ranks == kTenToAce ? kTenToAceRun : kFiveApart;
}

// Indexed by the ranks seen: 16 KiB.
constexpr std::array<std::uint8_t, 1u << kRankBits> MakeRankSets() {
  std::array<std::uint8_t, 1u << kRankBits> sets{};
  for (unsigned ranks = 0; ranks < sets.size(); ++ranks) sets[ranks] = RankSetOf(ranks);
  return sets;
}

constexpr std::array<std::uint8_t, 1u << kRankBits> kRankSets = MakeRankSets();

// The pay ladder over (rank set, two ranks matched, a matched jack or better, flush).
constexpr HandKind Classify(RankSet set, bool twoMatched, bool jackOrBetterMatched, bool flush) {
  const bool run = set == kRunFromBelow || set == kTenToAceRun;
  if (run && flush) return set == kTenToAceRun ? HandKind::RoyalFlush : HandKind::StraightFlush;
  if (set == kTwoRanks) return twoMatched ? HandKind::FullHouse : HandKind::FourOfAKind;
  if (flush) return HandKind::Flush;
  if (run) return HandKind::Straight;
  if (set == kThreeRanks) return twoMatched ? HandKind::TwoPair : HandKind::ThreeOfAKind;
  if (set == kFourRanks && jackOrBetterMatched) return HandKind::JacksOrBetter;
  return HandKind::Nothing;
}

// Indexed by the rank set | two matched << 3 | a matched jack or better << 4 | flush << 5.
constexpr std::array<HandKind, 64> MakeKinds() {
  std::array<HandKind, 64> kinds{};
  for (unsigned index = 0; index < kinds.size(); ++index)
    kinds[index] = Classify(static_cast<RankSet>(index & 7), (index & 8) != 0, (index & 16) != 0, (index & 32) != 0);
  return kinds;
}

constexpr std::array<HandKind, 64> kKinds = MakeKinds();

// What the cards of a hand show: their bits, and the ranks among them seen more than once.
struct Reading {
  std::array<std::uint32_t, 5> card{};
  std::uint32_t matched = 0;
  HandKind kind = HandKind::Nothing;
};

inline Reading Read(const Hand& hand) {
  Reading reading;
  std::array<std::uint32_t, 5>& card = reading.card;
#pragma GCC unroll 5
  for (std::size_t i = 0; i < 5; ++i) card[i] = kCardBits[hand[i]];

  // The ranks seen so far, and those seen again.
  std::uint32_t seen = card[0];
  std::uint32_t matched = 0;
  std::uint32_t common = card[0];
#pragma GCC unroll 4
  for (std::size_t i = 1; i < 5; ++i) {
    matched |= seen & card[i];
    seen |= card[i];
    common &= card[i];
  }
  const std::uint32_t ranks = seen & ((1u << kRankBits) - 1);
  matched &= (1u << kRankBits) - 1;

  const unsigned twoMatched = (matched & (matched - 1)) != 0;
  const unsigned jackOrBetterMatched = (matched & kJackOrBetter) != 0;
  const unsigned flush = (common & kSuitBits) != 0;
  reading.matched = matched;
  reading.kind = kKinds[kRankSets[ranks] | twoMatched << 3 | jackOrBetterMatched << 4 | flush << 5];
  return reading;
}

}  // namespace

HandKind HandKindOf(const Hand& hand) { return Read(hand).kind; }

int EvaluateHand(const Hand& hand, WinMarks& winMarks) {
  const Reading reading = Read(hand);
  const int payout = PayTableEntry(reading.kind).payout;
  const bool wholeHand = payout >= 20;
#pragma GCC unroll 5
  for (std::size_t i = 0; i < 5; ++i) winMarks[i] = wholeHand || (reading.card[i] & reading.matched) != 0;
  return payout;
}
