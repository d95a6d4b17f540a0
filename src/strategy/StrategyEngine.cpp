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
};

SortedDeal SortDeal(const Hand& dealt) {
  SortedDeal sorted;
  for (int i = 0; i < kHandSize; ++i) sorted.position[static_cast<std::size_t>(i)] = i;
  std::sort(sorted.position.begin(), sorted.position.end(), [&](int a, int b) {
    return dealt[static_cast<std::size_t>(a)] < dealt[static_cast<std::size_t>(b)];
  });
  for (std::size_t i = 0; i < sorted.index.size(); ++i)
    sorted.index[i] = CardIndex(dealt[static_cast<std::size_t>(sorted.position[i])]);
  return sorted;
}

HoldMask HoldOf(unsigned subset, const SortedDeal& sorted) {
  unsigned hold = 0;
  for (std::size_t i = 0; i < sorted.position.size(); ++i)
    if ((subset >> i) & 1u) hold |= 1u << sorted.position[i];
  return static_cast<HoldMask>(hold);
}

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

// The rank order of RankedHolds.
bool RanksBefore(const HoldValue& a, const HoldValue& b) {
  if (const int order = CompareValue(a, b); order != 0) return order > 0;
  if (const int keptA = kSubsetSize[a.hold], keptB = kSubsetSize[b.hold]; keptA != keptB)
    return keptA > keptB;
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
  const std::int64_t left = a.totalPayout * b.draws;
  const std::int64_t right = b.totalPayout * a.draws;
  return (left > right) - (left < right);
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
  std::sort(holds.begin(), holds.end(), RanksBefore);
  return holds;
}

// As Analyse, but only the payouts are compared; the full value is made for the winner alone.
HoldValue StrategyEngine::BestHold(const Hand& dealt) const {
  CheckDealt(dealt);
  const SortedDeal sorted = SortDeal(dealt);
  const HoldTable table = CountDraws(tables_->counts, sorted, dealt);
  unsigned best = 0;
  std::int64_t bestPayout = PayoutOf(table[0], tables_->pays);
  for (unsigned subset = 1; subset <= kWholeHand; ++subset) {
    const std::int64_t payout = PayoutOf(table[subset], tables_->pays);
    const std::int64_t left = payout * DrawsOf(best);
    const std::int64_t right = bestPayout * DrawsOf(subset);
    if (left < right) continue;
    if (left == right) {
      const int keptMore = kSubsetSize[subset] - kSubsetSize[best];
      if (keptMore < 0 || (keptMore == 0 && HoldOf(subset, sorted) > HoldOf(best, sorted)))
        continue;
    }
    best = subset;
    bestPayout = payout;
  }
  return ValueOf(table[best], best, sorted, tables_->pays);
}
