/*
 * Ranks a chart's lines over a fixed set of deals, where each deal plays its option whose line
 * stands highest, and improves that ranking by moving one line at a time to the place that gains
 * most. order_ is the ranking and position_ its inverse; Place rebuilds position_ after every
 * change, and every query reads it. optionsOf_ holds each line's option indices, so a move visits
 * only the deals that show that line. deals_ is a reference, so the deals must outlive the order.
 */
#include "strategy/LineOrder.h"

#include <algorithm>
#include <limits>
#include <numeric>

// Moving one line L: take it out, and for each deal that shows L find the line it would play
// without L, at place r of the shortened order. Put back at place i, L is played by that deal
// exactly when i <= r, which gains (worth of L) - (worth of the other) there. Summed over
// L's deals as a step function of i, the best place is one pass over the order.

namespace {

// Marks a line out of the order; as the largest int it loses every "higher place" comparison.
constexpr int kOut = std::numeric_limits<int>::max();
constexpr int kMostSweeps = 100;

}  // namespace

LineOrder::LineOrder(const ChartDeals& deals, int lineCount)
    : deals_(deals), position_(static_cast<std::size_t>(lineCount), kOut),
      optionsOf_(static_cast<std::size_t>(lineCount)) {
  // A line's starting worth is the mean of value / weight over its options, so a deal that stands
  // for many does not outweigh the rest.
  std::vector<long double> worth(optionsOf_.size());
  for (std::uint32_t index = 0; index < deals.options.size(); ++index) {
    const LineOption& option = deals.options[index];
    optionsOf_[option.line].push_back(index);
    worth[option.line] += static_cast<long double>(option.value) / deals.weight[option.deal];
  }
  for (std::size_t line = 0; line < optionsOf_.size(); ++line)
    if (!optionsOf_[line].empty()) {
      order_.push_back(static_cast<LineId>(line));
      worth[line] /= static_cast<long double>(optionsOf_[line].size());
    }
  // Stable, so lines of equal worth keep ascending id order; lines no deal shows never enter and
  // stay at kOut.
  std::stable_sort(order_.begin(), order_.end(),
                   [&](LineId a, LineId b) { return worth[a] > worth[b]; });
  Place();
}

void LineOrder::Place() {
  std::fill(position_.begin(), position_.end(), kOut);
  for (std::size_t place = 0; place < order_.size(); ++place)
    position_[order_[place]] = static_cast<int>(place);
}

void LineOrder::Improve() {
  for (int sweep = 0; sweep < kMostSweeps; ++sweep) {
    bool moved = false;
    // A copy is walked because each move reorders order_.
    for (const LineId line : std::vector<LineId>(order_)) moved = MoveToBestPlace(line) > 0 || moved;
    if (!moved) return;
  }
}

WideInt LineOrder::MoveToBestPlace(LineId line) {
  const int from = position_[line];
  const int places = static_cast<int>(order_.size());
  std::vector<WideInt> step(static_cast<std::size_t>(places) + 1);
  for (const std::uint32_t index : optionsOf_[line]) {
    const LineOption& option = deals_.options[index];
    int other = kOut;
    std::int64_t otherValue = 0;
    for (std::uint32_t o = deals_.start[option.deal]; o < deals_.start[option.deal + 1]; ++o) {
      const LineOption& rival = deals_.options[o];
      const int at = position_[rival.line];
      if (rival.line == line || at == kOut) continue;
      // The rival's place once the line is taken out: lines below the line move up one.
      const int shortened = at - (at > from);
      if (shortened < other) other = shortened, otherValue = rival.value;
    }
    if (other == kOut) continue;  // the deal plays this line wherever it stands
    // The gain of the line over its rival holds at places 0..other. For example, value 10 against
    // a rival at shortened place 2 worth 4 adds 6 to places 0, 1 and 2.
    step[0] += option.value - otherValue;
    step[static_cast<std::size_t>(other) + 1] -= option.value - otherValue;
  }
  WideInt gain = 0, best = 0, stay = 0;
  int to = from;
  for (int place = 0; place < places; ++place) {
    gain += step[static_cast<std::size_t>(place)];
    // Putting the line back at from restores the current order, so stay is the gain of not moving.
    if (place == from) stay = gain;
    // Strict > keeps the highest of equally gaining places, and the line moves only if that beats
    // staying.
    if (place == 0 || gain > best) best = gain, to = place;
  }
  if (best <= stay) return 0;
  order_.erase(order_.begin() + from);
  order_.insert(order_.begin() + to, line);
  Place();
  return best - stay;
}

void LineOrder::Drop(LineId line) {
  order_.erase(std::find(order_.begin(), order_.end(), line));
  Place();
}

WideInt LineOrder::Add(LineId line) {
  order_.push_back(line);
  Place();
  // The line starts last, so the returned gain is measured against that place.
  return MoveToBestPlace(line);
}

bool LineOrder::Has(LineId line) const { return position_[line] != kOut; }

void LineOrder::Arrange(std::vector<LineId> lines) {
  order_ = std::move(lines);
  Place();
}

// Places are doubled so that the line can stand between `base` and the line after it.
WideInt LineOrder::SavingOver(LineId line, LineId base) const {
  WideInt saving = 0;
  for (const std::uint32_t index : optionsOf_[line]) {
    const std::uint32_t deal = deals_.options[index].deal;
    const std::int64_t now = Played(deal).value;
    std::int64_t moved = now;
    int movedPlace = kOut;
    for (std::uint32_t o = deals_.start[deal]; o < deals_.start[deal + 1]; ++o) {
      const LineOption& option = deals_.options[o];
      if (position_[option.line] == kOut) continue;
      // Doubled places leave odd slots free, and 2 * place(base) + 1 sits just below base. The
      // line must be in the order, since options of lines at kOut are skipped before this.
      const int place = option.line == line ? 2 * position_[base] + 1 : 2 * position_[option.line];
      if (place < movedPlace) movedPlace = place, moved = option.value;
    }
    saving += now - moved;
  }
  return saving;
}

WideInt LineOrder::Total() const {
  WideInt total = 0;
  for (std::size_t deal = 0; deal < deals_.Count(); ++deal) total += Played(deal).value;
  return total;
}

WideInt LineOrder::DropCost(LineId line) const {
  WideInt cost = 0;
  for (const std::uint32_t index : optionsOf_[line]) {
    const LineOption& option = deals_.options[index];
    // Only deals that now play this line lose anything when it leaves.
    if (&Played(option.deal) != &option) continue;
    const LineOption* next = nullptr;
    for (std::uint32_t o = deals_.start[option.deal]; o < deals_.start[option.deal + 1]; ++o) {
      const LineOption& rival = deals_.options[o];
      if (rival.line == line || position_[rival.line] == kOut) continue;
      if (!next || position_[rival.line] < position_[next->line]) next = &rival;
    }
    // A deal would then play nothing, so the largest int64 is returned as a cost that no other
    // line beats.
    if (!next) return std::numeric_limits<std::int64_t>::max();
    cost += option.value - next->value;
  }
  return cost;
}

const LineOption& LineOrder::Played(std::size_t deal) const {
  const LineOption* played = nullptr;
  for (std::uint32_t o = deals_.start[deal]; o < deals_.start[deal + 1]; ++o) {
    const LineOption& option = deals_.options[o];
    if (position_[option.line] == kOut) continue;
    if (!played || position_[option.line] < position_[played->line]) played = &option;
  }
  // The deal must show at least one line still in the order.
  return *played;
}

std::vector<LineId> LineOrder::PlayedLines() const {
  std::vector<bool> played(position_.size());
  for (std::size_t deal = 0; deal < deals_.Count(); ++deal) played[Played(deal).line] = true;
  std::vector<LineId> lines;
  for (const LineId line : order_)
    if (played[line]) lines.push_back(line);
  return lines;
}
