#include "strategy/StrategyChart.h"

#include <algorithm>
#include <atomic>
#include <limits>

#include "strategy/Combinations.h"
#include "strategy/LineOrder.h"
#include "strategy/SuitClasses.h"
#include "strategy/Workers.h"

namespace {

constexpr int kOffChart = -1;

// What a chart of one length calls its lines, and which line each pattern counts under.
struct LineWords {
  std::vector<std::string_view> names;
  std::vector<TieRule> ties;
  std::vector<int> lineOf;  // by PatternId; kOffChart for patterns no chart needs

  static LineWords For(ChartLength length) {
    LineWords words;
    const auto patterns = HoldPatterns();
    const auto families = PatternFamilies();
    for (const HoldPattern& pattern : patterns) {
      if (!pattern.family->charted) {
        words.lineOf.push_back(kOffChart);
      } else if (length == ChartLength::Complete) {
        words.lineOf.push_back(static_cast<int>(words.names.size()));
        words.names.push_back(pattern.name);
        words.ties.push_back(pattern.tie);
      } else {
        words.lineOf.push_back(static_cast<int>(
            std::find(families.begin(), families.end(), pattern.family) - families.begin()));
      }
    }
    if (length == ChartLength::Short)
      for (const PatternFamily* family : families) {
        words.names.push_back(family->name);
        words.ties.push_back(family->tie);
      }
    return words;
  }
};

// A hold's worth scaled so that every deal's outcome is an integer in the same units.
std::int64_t Worth(const HoldValue& value, std::int32_t weight) {
  return weight * (kDrawsMultiple / value.draws) * value.totalPayout;
}

// Whether `key` wins over `held` under the rule (equal cards: the hold whose kept positions
// make the smaller HoldMask stays).
bool Wins(TieRule rule, std::uint32_t key, std::uint32_t held) {
  return rule == TieRule::Higher ? key > held : key < held;
}

// Adds a deal with each line it shows, that line's hold chosen by the line's rule.
void AddDeal(const StrategyEngine& engine, const LineWords& words, const SuitClass& suitClass,
             ChartDeals& deals) {
  RankedHolds holds = engine.Analyse(suitClass.deal);
  const std::int64_t best = Worth(holds.front(), suitClass.size);
  // In the order of the cards kept, not of worth: a tie between equal cards must not know
  // which is worth more.
  std::sort(holds.begin(), holds.end(),
            [](const HoldValue& a, const HoldValue& b) { return a.hold < b.hold; });
  const auto dealIndex = static_cast<std::uint32_t>(deals.Count());
  const std::size_t first = deals.options.size();
  std::vector<std::uint32_t> keys;
  for (const HoldValue& value : holds) {
    const int line = words.lineOf[PatternOf(suitClass.deal, value.hold)];
    if (line == kOffChart) continue;
    const std::uint32_t key = HighCardsKey(suitClass.deal, value.hold);
    const LineOption option{Worth(value, suitClass.size), dealIndex, static_cast<LineId>(line),
                            value.hold};
    const auto same = std::find_if(deals.options.begin() + static_cast<std::ptrdiff_t>(first),
                                   deals.options.end(),
                                   [&](const LineOption& o) { return o.line == option.line; });
    if (same == deals.options.end()) {
      deals.options.push_back(option);
      keys.push_back(key);
    } else if (const std::size_t at = static_cast<std::size_t>(same - deals.options.begin()) - first;
               Wins(words.ties[option.line], key, keys[at])) {
      *same = option;
      keys[at] = key;
    }
  }
  deals.weight.push_back(suitClass.size);
  deals.best.push_back(best);
  deals.start.push_back(static_cast<std::uint32_t>(deals.options.size()));
}

void Append(ChartDeals& all, const ChartDeals& part) {
  const auto offset = static_cast<std::uint32_t>(all.Count());
  const auto optionOffset = all.start.back();
  for (LineOption option : part.options) {
    option.deal += offset;
    all.options.push_back(option);
  }
  for (std::size_t deal = 1; deal < part.start.size(); ++deal)
    all.start.push_back(part.start[deal] + optionOffset);
  all.weight.insert(all.weight.end(), part.weight.begin(), part.weight.end());
  all.best.insert(all.best.end(), part.best.begin(), part.best.end());
}

// Every suit class's deal, in the order of SuitClasses(), made on `threads` threads.
ChartDeals CollectDeals(const StrategyEngine& engine, const LineWords& words, int threads) {
  std::vector<ChartDeals> parts(kLastSuitClassFirstCard);
  std::atomic<int> nextFirst{1};
  RunWorkers(std::max(threads, 1), [&](int) {
    for (int first; (first = nextFirst++) <= kLastSuitClassFirstCard;)
      ForEachSuitClassFrom(static_cast<cdCardDeck>(first), [&](const SuitClass& suitClass) {
        AddDeal(engine, words, suitClass, parts[static_cast<std::size_t>(first - 1)]);
      });
  });
  ChartDeals all;
  for (const ChartDeals& part : parts) Append(all, part);
  return all;
}

// Drops the cheapest lines until at most `most` are played.
void Shorten(LineOrder& order, std::size_t most) {
  for (std::vector<LineId> played = order.PlayedLines(); played.size() > most;
       played = order.PlayedLines()) {
    const auto cheapest = std::min_element(played.begin(), played.end(), [&](LineId a, LineId b) {
      return order.DropCost(a) < order.DropCost(b);
    });
    order.Drop(*cheapest);
    order.Improve();
  }
}

}  // namespace

StrategyChart::StrategyChart(const StrategyEngine& engine, ChartLength length, int threads)
    : length_(length) {
  const LineWords words = LineWords::For(length);
  const ChartDeals deals = CollectDeals(engine, words, threads);
  LineOrder order(deals, static_cast<int>(words.names.size()));
  order.Improve();
  if (length == ChartLength::Short) Shorten(order, kShortChartLines);

  const std::vector<LineId> played = order.PlayedLines();
  std::vector<int> number(words.names.size());
  for (std::size_t at = 0; at < played.size(); ++at) {
    number[played[at]] = static_cast<int>(at) + 1;
    lines_.push_back({words.names[played[at]], words.ties[played[at]]});
  }
  for (const int line : words.lineOf) lineOfPattern_.push_back(line == kOffChart ? 0 : number[static_cast<std::size_t>(line)]);

  const std::vector<SuitClass> classes = SuitClasses();
  return_.denominator = Choose(kDeckSize, kHandSize) * kDrawsMultiple;
  for (std::size_t deal = 0; deal < deals.Count(); ++deal) {
    const LineOption& option = order.Played(deal);
    ChartLine& line = lines_[static_cast<std::size_t>(number[option.line] - 1)];
    if (line.deals == 0) line.example = classes[deal].deal, line.exampleHold = option.hold;
    line.deals += deals.weight[deal];
    return_.chartNumerator += option.value;
    return_.optimalNumerator += deals.best[deal];
    if (option.value < deals.best[deal]) return_.suboptimalDeals += deals.weight[deal];
  }
}

HoldLine StrategyChart::LineOf(const Hand& dealt, HoldMask hold) const {
  const PatternId pattern = PatternOf(dealt, hold);
  const int number = lineOfPattern_[pattern];
  const HoldPattern& row = HoldPatterns()[pattern];
  return {length_ == ChartLength::Complete ? row.name : row.family->name, number};
}
