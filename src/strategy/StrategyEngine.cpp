#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>

#include "strategy/Strategy.h"
#include "strategy/SubsetCounts.h"

// Method: the draws of a hold H that discards D are the five-card hands that contain H and no
// card of D (their other cards come from the 47 unseen). By inclusion-exclusion their counts
// per rung are the sum, over the subsets S of D, of (-1)^|S| times the counts of the hands
// that contain H and S. So the counts of the 32 subsets of the dealt hand (31 looked up, the
// whole hand scored) give every hold at once, through one signed subset transform.

namespace {

constexpr int kUnseenCards = kDeckSize - kHandSize;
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

// The dealt positions in the order of their codes, and the card indices (0..51) in that order.
struct SortedDeal {
  std::array<int, kHandSize> position{};
  std::array<int, kHandSize> card{};
};

SortedDeal SortDeal(const Hand& dealt) {
  SortedDeal sorted;
  for (int i = 0; i < kHandSize; ++i) sorted.position[static_cast<std::size_t>(i)] = i;
  std::sort(sorted.position.begin(), sorted.position.end(),
            [&](int a, int b) { return dealt[static_cast<std::size_t>(a)] <
                                       dealt[static_cast<std::size_t>(b)]; });
  for (std::size_t i = 0; i < sorted.card.size(); ++i)
    sorted.card[i] = dealt[static_cast<std::size_t>(sorted.position[i])] - 1;
  return sorted;
}

// Counts per paying rung for each subset of the sorted deal (bit i: its i-th card).
using SubsetTable = std::array<RungCounts, kHoldCount>;

SubsetTable CountsOfSubsets(const SubsetCounts& counts, const SortedDeal& sorted,
                            const Hand& dealt) {
  SubsetTable table{};
  for (unsigned subset = 0; subset < kWholeHand; ++subset) {
    std::int64_t rank = 0;
    int size = 0;
    for (std::size_t i = 0; i < sorted.card.size(); ++i)
      if ((subset >> i) & 1u) rank += Choose(sorted.card[i], ++size);
    table[subset] = counts.Of(size, rank);
  }
  const auto rung = static_cast<std::size_t>(FinalKind(dealt));
  if (rung < kPayingRungCount) table[kWholeHand][rung] = 1;
  return table;
}

// Turns the counts of the hands containing each subset into the counts of the hands whose
// dealt cards are exactly that subset.
void ExcludeDiscards(SubsetTable& table) {
  for (unsigned bit = 1; bit < kWholeHand; bit <<= 1)
    for (unsigned subset = 0; subset <= kWholeHand; ++subset)
      if ((subset & bit) == 0)
        for (std::size_t rung = 0; rung < kPayingRungCount; ++rung)
          table[subset][rung] -= table[subset | bit][rung];
}

HoldValue ValueOf(const RungCounts& paying, int kept, HoldMask hold, const Pays& pays) {
  HoldValue value;
  value.hold = hold;
  value.draws = Choose(kUnseenCards, kHandSize - kept);
  std::int64_t paid = 0;
  for (std::size_t rung = 0; rung < kPayingRungCount; ++rung) {
    value.finals[rung] = paying[rung];
    paid += paying[rung];
    value.totalPayout += paying[rung] * pays[rung];
  }
  value.finals[static_cast<std::size_t>(HandKind::Nothing)] = value.draws - paid;
  return value;
}

// The rank order of RankedHolds.
bool RanksBefore(const HoldValue& a, const HoldValue& b) {
  if (const int order = CompareValue(a, b); order != 0) return order > 0;
  if (const int keptA = std::popcount(a.hold), keptB = std::popcount(b.hold); keptA != keptB)
    return keptA > keptB;
  return a.hold < b.hold;
}

// The 32 holds in the order of the sorted deal's subsets.
RankedHolds ValueEveryHold(const SubsetCounts& counts, const Pays& pays, const Hand& dealt) {
  CheckDealt(dealt);
  const SortedDeal sorted = SortDeal(dealt);
  SubsetTable table = CountsOfSubsets(counts, sorted, dealt);
  ExcludeDiscards(table);

  RankedHolds holds;
  for (unsigned subset = 0; subset <= kWholeHand; ++subset) {
    unsigned hold = 0;
    for (std::size_t i = 0; i < sorted.position.size(); ++i)
      if ((subset >> i) & 1u) hold |= 1u << sorted.position[i];
    holds[subset] =
        ValueOf(table[subset], std::popcount(subset), static_cast<HoldMask>(hold), pays);
  }
  return holds;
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

StrategyEngine::StrategyEngine(const Pays& pays) {
  CheckPays(pays);
  tables_ = std::make_unique<const Tables>(Tables{pays, SubsetCounts()});
}

StrategyEngine::~StrategyEngine() = default;

const Pays& StrategyEngine::PayScale() const { return tables_->pays; }

RankedHolds StrategyEngine::Analyse(const Hand& dealt) const {
  RankedHolds holds = ValueEveryHold(tables_->counts, tables_->pays, dealt);
  std::sort(holds.begin(), holds.end(), RanksBefore);
  return holds;
}

HoldValue StrategyEngine::BestHold(const Hand& dealt) const {
  const RankedHolds holds = ValueEveryHold(tables_->counts, tables_->pays, dealt);
  return *std::min_element(holds.begin(), holds.end(), RanksBefore);
}
