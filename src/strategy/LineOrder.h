// The order of a chart's lines that makes "play the highest line the deal shows" worth the
// most over a set of deals, found by moving one line at a time to its best place.
#pragma once
#ifndef DRAWPOKER_LAYER_STRATEGY
#error "strategy/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <cstdint>
#include <vector>

#include "strategy/Strategy.h"

using LineId = std::uint8_t;

// One line a deal shows: the hold it keeps there (of several, the one the line's rule names)
// and that hold's worth, in units that every deal shares (see ChartDeals).
struct LineOption {
  std::int64_t value;
  std::uint32_t deal;
  std::uint32_t cards;  // HighCardsKey of the hold, for the line's tie rule
  LineId line;
  HoldMask hold;
};

// The deals a chart is ranked over, each with the lines it shows.
struct ChartDeals {
  std::vector<std::uint32_t> start{0};  // deal d's options: options[start[d] .. start[d + 1])
  std::vector<LineOption> options;
  std::vector<std::int32_t> weight;  // how many deals each stands for
  std::vector<std::int64_t> best;    // the worth of its best hold

  std::size_t Count() const { return weight.size(); }
};

class LineOrder {
 public:
  // Starts from the lines by their mean worth where they show. Every deal must show at least
  // one line; lines 0 .. lineCount - 1.
  LineOrder(const ChartDeals& deals, int lineCount);

  // Moves each line to the place that gains most, until no move gains.
  void Improve();

  // Takes a line out of the chart; its deals then play the next line they show.
  void Drop(LineId line);
  // Puts a line taken out back in, at its best place; returns what that gains.
  WideInt Add(LineId line);
  bool Has(LineId line) const;
  // What the line's place gains over the place just below `base`.
  WideInt SavingOver(LineId line, LineId base) const;

  // The lines in the chart, best first, and a new order of the same lines.
  const std::vector<LineId>& Lines() const { return order_; }
  void Arrange(std::vector<LineId> lines);
  // What dropping the line would cost (0 for a line that no deal plays; huge for a line some
  // deal cannot do without).
  WideInt DropCost(LineId line) const;

  // The lines in the chart, best first, that some deal plays.
  std::vector<LineId> PlayedLines() const;
  // The worth of every deal played by the chart.
  WideInt Total() const;
  // The option a deal plays: its line highest in the order.
  const LineOption& Played(std::size_t deal) const;

 private:
  WideInt MoveToBestPlace(LineId line);  // returns the gain, 0 when it stays
  void Place();

  const ChartDeals& deals_;
  std::vector<LineId> order_;   // the lines in the chart, best first
  std::vector<int> position_;   // of each line in order_; kOut when dropped
  std::vector<std::vector<std::uint32_t>> optionsOf_;  // each line's options
};
