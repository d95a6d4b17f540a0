#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>
#include <thread>

#include "strategy/Strategy.h"
#include "strategy/SubsetCounts.h"

// Method: the draws of a hold H that discards D are the five-card hands that contain H and no
// card of D (their other cards come from the 47 unseen). By inclusion-exclusion their counts
// per rung are the sum, over the subsets S of D, of (-1)^|S| times the counts of the hands
// that contain H and S. So the counts of the 32 subsets of the dealt hand (31 looked up, the
// whole hand scored) give every hold at once, through one signed subset transform.

namespace {

constexpr unsigned kWholeHand = (1u << kHandSize) - 1;

void CheckPays(const Pays& pays) {
  for (std::int64_t pay : pays)
    if (pay < 0 || pay > kMaxPay)
      throw std::invalid_argument("a payout is outside 0.." + std::to_string(kMaxPay));
  if (pays[static_cast<std::size_t>(HandKind::Nothing)] != 0)
    throw std::invalid_argument("a hand of nothing must pay 0");
}

void CheckDealt(const Hand& dealt) {
  std::uint64_t seen = 0;
  for (cdCardDeck card : dealt) {
    if (card < 1 || card > kDeckSize)
      throw std::invalid_argument("a dealt card is no playing card: " + std::to_string(card));
    seen |= std::uint64_t{1} << card;
  }
  if (std::popcount(seen) != kHandSize)
    throw std::invalid_argument("the dealt hand holds a card twice");
}

// The dealt hand in decreasing card index: bit i of a subset is the card at position[i].
struct SortedDeal {
  std::array<int, kHandSize> position{};
  std::array<int, kHandSize> index{};
  std::array<HoldMask, kHoldCount> holdOf{};  // the hold each subset makes
};

SortedDeal SortDeal(const Hand& dealt) {
  SortedDeal sorted;
  for (int i = 0; i < kHandSize; ++i) sorted.position[static_cast<std::size_t>(i)] = i;
  std::sort(sorted.position.begin(), sorted.position.end(), [&](int a, int b) {
    return dealt[static_cast<std::size_t>(a)] < dealt[static_cast<std::size_t>(b)];
  });
  for (std::size_t i = 0; i < sorted.index.size(); ++i)
    sorted.index[i] = CardIndex(dealt[static_cast<std::size_t>(sorted.position[i])]);
  // A subset's hold is that of the subset less its lowest bit, with that bit's position.
  for (unsigned subset = 1; subset < kHoldCount; ++subset) {
    const auto lowest = static_cast<std::size_t>(std::countr_zero(subset));
    sorted.holdOf[subset] =
        static_cast<HoldMask>(sorted.holdOf[subset & (subset - 1)] | (1u << sorted.position[lowest]));
  }
  return sorted;
}

HoldMask HoldOf(unsigned subset, const SortedDeal& sorted) { return sorted.holdOf[subset]; }

std::int64_t DrawsOf(unsigned subset) {
  return Choose(kUnseenCards, kHandSize - kSubsetSize[subset]);
}

// The draws of every hold per paying rung, indexed by the subset of the sorted deal it keeps.
using HoldTable = std::array<RungCounts, kHoldCount>;

HoldTable CountDraws(const SubsetCounts& counts, const SortedDeal& sorted, const Hand& dealt) {
  HoldTable table{};
  // First the hands that contain each subset...
  const auto ranks = SubsetRanks(sorted.index);
  for (unsigned subset = 0; subset < kWholeHand; ++subset)
    table[subset] = counts.Of(kSubsetSize[subset], ranks[subset]);
  const auto rung = static_cast<std::size_t>(HandKindOf(dealt));
  if (rung < kPayingRungCount) table[kWholeHand][rung] = 1;
  // ...then, one card at a time, less those that also contain a card the hold discards.
  for (unsigned bit = 1; bit < kWholeHand; bit <<= 1)
    for (unsigned subset = 0; subset <= kWholeHand; ++subset)
      if ((subset & bit) == 0) {
        const RungCounts with = table[subset | bit];  // a copy: the rows cannot alias
        for (std::size_t i = 0; i < kCountLanes; ++i) table[subset][i] -= with[i];
      }
  return table;
}

std::int64_t PayoutOf(const RungCounts& paying, const Pays& pays) {
  std::int64_t total = 0;
  for (std::size_t rung = 0; rung < kPayingRungCount; ++rung) total += paying[rung] * pays[rung];
  return total;
}

HoldValue ValueOf(const RungCounts& paying, unsigned subset, const SortedDeal& sorted,
                  const Pays& pays) {
  HoldValue value;
  value.hold = HoldOf(subset, sorted);
  value.draws = DrawsOf(subset);
  std::int64_t paid = 0;
  for (std::size_t rung = 0; rung < kPayingRungCount; ++rung) {
    value.finals[rung] = paying[rung];
    paid += paying[rung];
  }
  value.finals[static_cast<std::size_t>(HandKind::Nothing)] = value.draws - paid;
  value.totalPayout = PayoutOf(paying, pays);
  return value;
}

// Negative, zero or positive as payoutA / drawsA is less than, equal to or more than
// payoutB / drawsB, cross-multiplied so that nothing is rounded.
int CompareExact(std::int64_t payoutA, std::int64_t drawsA, std::int64_t payoutB, std::int64_t drawsB) {
  const std::int64_t left = payoutA * drawsB;
  const std::int64_t right = payoutB * drawsA;
  return (left > right) - (left < right);
}

// What places a hold among the others.
struct RankKey {
  std::int64_t totalPayout;
  std::int64_t draws;
  int kept;  // cards
  HoldMask hold;
};

RankKey KeyOf(const HoldValue& value) {
  return {value.totalPayout, value.draws, kSubsetSize[value.hold], value.hold};
}

// The rank order of RankedHolds.
bool RanksBefore(const RankKey& a, const RankKey& b) {
  if (const int order = CompareExact(a.totalPayout, a.draws, b.totalPayout, b.draws); order != 0)
    return order > 0;
  if (a.kept != b.kept) return a.kept > b.kept;
  return a.hold < b.hold;
}

}  // namespace

struct StrategyEngine::Tables {
  Pays pays;
  SubsetCounts counts;
};

Pays MachinePays() {
  Pays pays{};
  for (const PayTableRow& row : PayTable) pays[static_cast<std::size_t>(row.kind)] = row.payout;
  return pays;
}

int CompareValue(const HoldValue& a, const HoldValue& b) {
  return CompareExact(a.totalPayout, a.draws, b.totalPayout, b.draws);
}

int MachineThreads() {
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxThreads);
}

StrategyEngine::StrategyEngine(const Pays& pays, int threads) {
  CheckPays(pays);
  tables_ = std::make_unique<const Tables>(Tables{pays, SubsetCounts(threads)});
}

StrategyEngine::~StrategyEngine() = default;

const Pays& StrategyEngine::PayScale() const { return tables_->pays; }

RankedHolds StrategyEngine::Analyse(const Hand& dealt) const {
  CheckDealt(dealt);
  const SortedDeal sorted = SortDeal(dealt);
  const HoldTable table = CountDraws(tables_->counts, sorted, dealt);
  RankedHolds holds;
  for (unsigned subset = 0; subset <= kWholeHand; ++subset)
    holds[subset] = ValueOf(table[subset], subset, sorted, tables_->pays);
  std::sort(holds.begin(), holds.end(),
            [](const HoldValue& a, const HoldValue& b) { return RanksBefore(KeyOf(a), KeyOf(b)); });
  return holds;
}

// As Analyse, but the holds are only ranked against the best so far; the full value is made
// for the best alone.
HoldValue StrategyEngine::BestHold(const Hand& dealt) const {
  CheckDealt(dealt);
  const SortedDeal sorted = SortDeal(dealt);
  const HoldTable table = CountDraws(tables_->counts, sorted, dealt);
  const auto keyOf = [&](unsigned subset) {
    return RankKey{PayoutOf(table[subset], tables_->pays), DrawsOf(subset), kSubsetSize[subset],
                   HoldOf(subset, sorted)};
  };
  unsigned best = 0;
  RankKey bestKey = keyOf(0);
  for (unsigned subset = 1; subset <= kWholeHand; ++subset) {
    if (const RankKey key = keyOf(subset); RanksBefore(key, bestKey)) {
      best = subset;
      bestKey = key;
    }
  }
  return ValueOf(table[best], best, sorted, tables_->pays);
}
