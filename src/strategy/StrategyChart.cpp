#include "strategy/StrategyChart.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <optional>

#include "strategy/Combinations.h"
#include "strategy/LineOrder.h"
#include "strategy/SuitClasses.h"
#include "strategy/Workers.h"

namespace {

constexpr LineId kNoLine = 0xff;
constexpr int kMostSwaps = 30;
constexpr int kMostRounds = 4;

// What a chart of one length calls its lines, and which lines each pattern counts under. A
// complete chart has a line for each pattern, and one for each exception: that pattern's
// holds with some penalties. A short one may have a line for a family and lines for some of
// its patterns: a hold then shows both, and the higher one plays.
struct LineWords {
  std::vector<std::string_view> names;
  std::vector<TieRule> ties;
  std::vector<LineId> baseOf;          // an exception's line; a line's own id otherwise
  std::vector<Penalties> penaltiesOf;  // an exception's penalties; 0 otherwise
  // By PatternId and penalties: the lines a hold shows. None for patterns no chart needs.
  std::vector<std::array<std::vector<LineId>, kPenaltyKinds>> linesOf;
  std::size_t families = 0;  // on a short chart, lines 0 .. families - 1 are families

  // `exception(pattern, penalties)` says which exceptions a complete chart considers.
  template <class Exception>
  static LineWords For(ChartLength length, const Exception& exception) {
    LineWords words;
    const auto families = PatternFamilies();
    if (length == ChartLength::Short)
      for (const PatternFamily* family : families) words.Add(family->name, family->tie);
    words.families = words.names.size();
    for (const HoldPattern& pattern : HoldPatterns()) {
      auto& lines = words.linesOf.emplace_back();
      if (!pattern.family->charted) continue;
      if (length == ChartLength::Short) {
        const auto lineOf = [&](const PatternFamily* family) {
          return static_cast<LineId>(std::find(families.begin(), families.end(), family) -
                                     families.begin());
        };
        std::vector<LineId> shown{lineOf(pattern.family)};
        if (pattern.family->broader) shown.push_back(lineOf(pattern.family->broader));
        if (pattern.name != pattern.family->name) shown.push_back(words.Add(pattern.name, pattern.tie));
        lines.fill(shown);
        continue;
      }
      const LineId base = words.Add(pattern.name, pattern.tie);
      lines[0] = {base};
      const auto id = static_cast<PatternId>(&pattern - HoldPatterns().data());
      for (Penalties penalties = 1; penalties < kPenaltyKinds; ++penalties)
        lines[penalties] = {exception(id, penalties) ? words.Add(pattern.name, pattern.tie, base, penalties) : base};
    }
    return words;
  }

 private:
  LineId Add(std::string_view name, TieRule tie, LineId base = kNoLine, Penalties penalties = 0) {
    names.push_back(name);
    ties.push_back(tie);
    baseOf.push_back(base == kNoLine ? static_cast<LineId>(names.size() - 1) : base);
    penaltiesOf.push_back(penalties);
    return static_cast<LineId>(names.size() - 1);
  }
};

// A hold's worth scaled so that every deal's outcome is an integer in the same units.
std::int64_t Worth(const HoldValue& value, std::int32_t weight) {
  return weight * (kDrawsMultiple / value.draws) * value.totalPayout;
}

// Whether `option` wins over `held`, of the same line, under the line's rule: equal cards
// go to the hold whose kept positions make the smaller HoldMask, whatever their worth.
bool Wins(TieRule rule, const LineOption& option, const LineOption& held) {
  if (option.cards == held.cards) return option.hold < held.hold;
  return rule == TieRule::Higher ? option.cards > held.cards : option.cards < held.cards;
}

// Adds an option to the deal whose options begin at `first`, unless one of its line wins.
void Offer(const LineOption& option, std::size_t first, const LineWords& words,
           ChartDeals& deals) {
  const auto same =
      std::find_if(deals.options.begin() + static_cast<std::ptrdiff_t>(first), deals.options.end(),
                   [&](const LineOption& o) { return o.line == option.line; });
  if (same == deals.options.end())
    deals.options.push_back(option);
  else if (Wins(words.ties[option.line], option, *same))
    *same = option;
}

void EndDeal(std::int32_t weight, std::int64_t best, ChartDeals& deals) {
  deals.weight.push_back(weight);
  deals.best.push_back(best);
  deals.start.push_back(static_cast<std::uint32_t>(deals.options.size()));
}

// Adds a deal with each line it shows, that line's hold chosen by the line's rule.
void AddDeal(const StrategyEngine& engine, const LineWords& words, const SuitClass& suitClass,
             ChartDeals& deals) {
  const RankedHolds holds = engine.Analyse(suitClass.deal);
  const auto dealIndex = static_cast<std::uint32_t>(deals.Count());
  const std::size_t first = deals.options.size();
  for (const HoldValue& value : holds)
    for (const LineId line : words.linesOf[PatternOf(suitClass.deal, value.hold)]
                                          [PenaltiesOf(suitClass.deal, value.hold)])
      Offer({Worth(value, suitClass.size), dealIndex, HighCardsKey(suitClass.deal, value.hold),
             line, value.hold},
            first, words, deals);
  EndDeal(suitClass.size, Worth(holds.front(), suitClass.size), deals);
}

// The same deals under other lines: each option's line renamed by `to`.
ChartDeals Rename(const ChartDeals& deals, const std::vector<LineId>& to, const LineWords& words) {
  ChartDeals renamed;
  renamed.options.reserve(deals.options.size());
  for (std::size_t deal = 0; deal < deals.Count(); ++deal) {
    const std::size_t first = renamed.options.size();
    for (std::uint32_t o = deals.start[deal]; o < deals.start[deal + 1]; ++o) {
      LineOption option = deals.options[o];
      option.line = to[option.line];
      Offer(option, first, words, renamed);
    }
    EndDeal(deals.weight[deal], deals.best[deal], renamed);
  }
  return renamed;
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

// Of `lines`, the one other than `kept` whose dropping costs least.
LineId CheapestLine(const LineOrder& order, const std::vector<LineId>& lines, LineId kept) {
  LineId cheapest = kept;
  WideInt least = 0;
  for (const LineId line : lines)
    if (const WideInt cost = order.DropCost(line);
        line != kept && (cheapest == kept || cost < least))
      cheapest = line, least = cost;
  return cheapest;
}

// Drops the cheapest lines until at most `most` are played.
void Shorten(LineOrder& order, std::size_t most) {
  while (order.PlayedLines().size() > most) {
    order.Drop(CheapestLine(order, order.PlayedLines(), kNoLine));
    order.Improve();
  }
}

// Swaps a line out of the chart for one in, the swap that gains most, while one gains: the
// short chart starts from family lines and takes in a pattern's own line where it pays.
void Exchange(LineOrder& order, std::size_t lineCount, std::size_t most) {
  for (int swap = 0; swap < kMostSwaps; ++swap) {
    const std::vector<LineId> played = order.PlayedLines();
    WideInt bestGain = 0;
    LineId in = kNoLine, out = kNoLine;
    for (std::size_t id = 0; id < lineCount; ++id) {
      const auto candidate = static_cast<LineId>(id);
      if (order.Has(candidate)) continue;
      WideInt gain = order.Add(candidate);
      LineId dropped = kNoLine;
      if (gain > bestGain && played.size() + 1 > most) {
        dropped = CheapestLine(order, played, candidate);
        gain -= order.DropCost(dropped);
      }
      if (gain > bestGain) bestGain = gain, in = candidate, out = dropped;
      order.Drop(candidate);
    }
    if (in == kNoLine) return;
    order.Add(in);
    if (out != kNoLine) order.Drop(out);
    order.Improve();
    Shorten(order, most);
  }
}

// The line of each pattern and penalties in `to` for each of `from`'s (complete charts).
std::vector<LineId> RenameTo(const LineWords& from, const LineWords& to) {
  std::vector<LineId> renamed(from.names.size());
  for (std::size_t pattern = 0; pattern < from.linesOf.size(); ++pattern)
    for (std::size_t penalties = 0; penalties < kPenaltyKinds; ++penalties)
      if (const auto& lines = from.linesOf[pattern][penalties]; !lines.empty())
        renamed[lines.front()] = to.linesOf[pattern][penalties].front();
  return renamed;
}

// Takes out of `kept` the exceptions that gain less than `least` where the order put them;
// says whether any was.
bool DropWeakExceptions(const LineOrder& order, const LineWords& words, WideInt least,
                        std::vector<bool>& kept) {
  bool dropped = false;
  for (std::size_t pattern = 0; pattern < words.linesOf.size(); ++pattern)
    for (std::size_t penalties = 1; penalties < kPenaltyKinds; ++penalties) {
      const auto& lines = words.linesOf[pattern][penalties];
      if (lines.empty() || words.baseOf[lines.front()] == lines.front()) continue;
      if (order.SavingOver(lines.front(), words.baseOf[lines.front()]) < least) {
        kept[pattern * kPenaltyKinds + penalties] = false;
        dropped = true;
      }
    }
  return dropped;
}

// Readies the order for printing: lines no deal plays leave it, unless an exception of theirs
// stays (that changes no deal's play), and each run of exceptions between two lines is put in
// the order of their lines, then of their penalties, so that the printed words fix it.
void Tidy(LineOrder& order, const LineWords& words) {
  std::vector<bool> shown(words.names.size());
  for (const LineId line : order.PlayedLines()) shown[line] = true;
  for (const LineId line : order.Lines())
    if (words.baseOf[line] != line) shown[line] = shown[words.baseOf[line]] = true;
  for (const LineId line : std::vector<LineId>(order.Lines()))
    if (!shown[line]) order.Drop(line);

  std::vector<LineId> arranged = order.Lines();
  std::vector<int> place(words.names.size());
  for (std::size_t at = 0; at < arranged.size(); ++at) place[arranged[at]] = static_cast<int>(at);
  const auto isException = [&](LineId line) { return words.baseOf[line] != line; };
  for (auto run = arranged.begin(); run != arranged.end();) {
    const auto end = std::find_if_not(run, arranged.end(), isException);
    std::sort(run, end, [&](LineId a, LineId b) {
      return std::pair(place[words.baseOf[a]], words.penaltiesOf[a]) <
             std::pair(place[words.baseOf[b]], words.penaltiesOf[b]);
    });
    run = end == arranged.end() ? end : std::next(end);
  }
  order.Arrange(arranged);
}

// Numbers the lines of a tidy order as a player reads them, with their exceptions.
std::vector<int> NumberLines(LineOrder& order, const LineWords& words, ChartData& chart) {
  Tidy(order, words);
  const std::vector<LineId>& arranged = order.Lines();
  std::vector<int> number(words.names.size());
  int count = 0;
  for (const LineId line : arranged)
    if (words.baseOf[line] == line) number[line] = ++count;

  for (const LineId line : arranged)
    if (words.baseOf[line] == line) chart.lines.push_back({words.names[line], words.ties[line]});
  int above = 0;
  for (const LineId line : arranged) {
    if (words.baseOf[line] == line) {
      above = number[line];
      continue;
    }
    const LineId base = words.baseOf[line];
    chart.lines[static_cast<std::size_t>(number[base] - 1)].exceptions.push_back(
        {words.penaltiesOf[line], above, order.SavingOver(line, base)});
  }
  for (const auto& byPenalties : words.linesOf) {
    int highest = 0;
    for (const auto& shownLines : byPenalties)
      for (const LineId line : shownLines)
        if (const int at = number[words.baseOf[line]]; at != 0 && (highest == 0 || at < highest))
          highest = at;
    chart.lineOfPattern.push_back(highest);
  }
  std::vector<int> place(words.names.size(), kOffChart);
  for (std::size_t at = 0; at < arranged.size(); ++at) {
    place[arranged[at]] = static_cast<int>(at);
    chart.tieAt.push_back(words.ties[arranged[at]]);
  }
  for (const auto& byPenalties : words.linesOf) {
    auto& places = chart.placeOf.emplace_back();
    for (std::size_t penalties = 0; penalties < kPenaltyKinds; ++penalties) {
      places[penalties] = kOffChart;
      for (const LineId line : byPenalties[penalties])
        places[penalties] = std::min(places[penalties], place[line]);
    }
  }
  return number;
}

void Tell(const LineOrder& order, const LineWords& words, const std::vector<int>& number,
          const ChartDeals& deals, std::vector<ChartLine>& lines, ChartReturn& figures) {
  const std::vector<SuitClass> classes = SuitClasses();
  figures.denominator = Choose(kDeckSize, kHandSize) * kDrawsMultiple;
  for (std::size_t deal = 0; deal < deals.Count(); ++deal) {
    const LineOption& option = order.Played(deal);
    ChartLine& line = lines[static_cast<std::size_t>(number[words.baseOf[option.line]] - 1)];
    if (line.deals == 0) line.example = classes[deal].deal, line.exampleHold = option.hold;
    line.deals += deals.weight[deal];
    figures.chartNumerator += option.value;
    figures.optimalNumerator += deals.best[deal];
    if (option.value < deals.best[deal]) figures.suboptimalDeals += deals.weight[deal];
  }
}

// A short chart that starts from the broadest families, or from the narrowest.
LineOrder ShortChart(const ChartDeals& deals, const LineWords& words, bool broadest) {
  LineOrder order(deals, static_cast<int>(words.names.size()));
  const auto families = PatternFamilies();
  for (std::size_t line = 0; line < words.names.size(); ++line) {
    const bool start =
        line < words.families &&
        (broadest ? families[line]->broader == nullptr
                  : std::none_of(families.begin(), families.end(), [&](const PatternFamily* f) {
                      return f->broader == families[line];
                    }));
    if (order.Has(static_cast<LineId>(line)) && !start) order.Drop(static_cast<LineId>(line));
  }
  order.Improve();
  Shorten(order, kShortChartLines);
  Exchange(order, words.names.size(), kShortChartLines);
  return order;
}

}  // namespace

StrategyChart::StrategyChart(const StrategyEngine& engine, ChartLength length, int threads) {
  data_.length = length;
  const auto finish = [this](LineOrder& order, const LineWords& words, const ChartDeals& deals) {
    const std::vector<int> number = NumberLines(order, words, data_);
    Tell(order, words, number, deals, data_.lines, data_.figures);
  };
  if (length == ChartLength::Short) {
    const LineWords words = LineWords::For(length, [](PatternId, Penalties) { return false; });
    const ChartDeals deals = CollectDeals(engine, words, threads);
    // From the broadest families and from the narrowest, side by side; single patterns may
    // come in later.
    std::array<std::optional<LineOrder>, 2> orders;
    RunWorkers(std::min(std::max(threads, 1), 2), [&](int worker) {
      for (std::size_t start = static_cast<std::size_t>(worker); start < orders.size();
           start += static_cast<std::size_t>(std::min(std::max(threads, 1), 2)))
        orders[start].emplace(ShortChart(deals, words, start == 0));
    });
    finish(orders[0]->Total() >= orders[1]->Total() ? *orders[0] : *orders[1], words, deals);
    return;
  }
  // Every exception starts as a line of its own; those that gain too little where the order
  // puts them fold back into their lines, and the rest are ranked again, until all gain.
  const LineWords every = LineWords::For(length, [](PatternId, Penalties) { return true; });
  const ChartDeals all = CollectDeals(engine, every, threads);
  WideInt optimal = 0;
  for (const std::int64_t best : all.best) optimal += best;
  const auto least = static_cast<WideInt>(static_cast<long double>(optimal) * kExceptionWorth);
  std::vector<bool> kept(HoldPatterns().size() * kPenaltyKinds, true);
  for (int round = 1;; ++round) {
    const LineWords words = LineWords::For(length, [&](PatternId pattern, Penalties penalties) {
      return kept[static_cast<std::size_t>(pattern * kPenaltyKinds + penalties)];
    });
    const ChartDeals deals = Rename(all, RenameTo(every, words), words);
    LineOrder order(deals, static_cast<int>(words.names.size()));
    order.Improve();
    Tidy(order, words);
    if (round < kMostRounds && DropWeakExceptions(order, words, least, kept)) continue;
    finish(order, words, deals);
    return;
  }
}

HoldLine StrategyChart::LineOf(const Hand& dealt, HoldMask hold) const {
  const PatternId pattern = PatternOf(dealt, hold);
  const int number = data_.lineOfPattern[pattern];
  if (number == 0) return {HoldPatterns()[pattern].name, 0};
  const ChartLine& line = data_.lines[static_cast<std::size_t>(number - 1)];
  const Penalties penalties = line.exceptions.empty() ? 0 : PenaltiesOf(dealt, hold);
  const auto exception =
      std::find_if(line.exceptions.begin(), line.exceptions.end(),
                   [&](const ChartException& e) { return e.penalties == penalties; });
  const auto& places = data_.placeOf[pattern];
  return {line.pattern, number, exception == line.exceptions.end() ? nullptr : &*exception,
          places[penalties], places[0], line.tie};
}

HoldMask StrategyChart::Play(const Hand& dealt) const {
  HoldMask chosen = 0;
  int chosenPlace = kOffChart;
  std::uint32_t chosenCards = 0;
  for (HoldMask hold = 0; hold < kHoldCount; ++hold) {
    // Penalties are worked out only where an exception ranks some of the pattern's holds apart.
    const auto& places = data_.placeOf[PatternOf(dealt, hold)];
    if (*std::min_element(places.begin(), places.end()) > chosenPlace) continue;
    const bool apart = std::any_of(places.begin(), places.end(), [&](int p) { return p != places[0]; });
    const int place = apart ? places[PenaltiesOf(dealt, hold)] : places[0];
    if (place > chosenPlace || place == kOffChart) continue;
    const std::uint32_t cards = HighCardsKey(dealt, hold);
    if (place == chosenPlace &&
        (data_.tieAt[static_cast<std::size_t>(place)] == TieRule::Higher ? cards <= chosenCards
                                                                          : cards >= chosenCards))
      continue;
    chosen = hold;
    chosenPlace = place;
    chosenCards = cards;
  }
  return chosen;
}
