/*
 * Writes the three reports as aligned text for a terminal. Format wraps vsnprintf into a 200-byte
 * buffer for the column layouts. The exact figures go through DecimalText, FractionText and
 * PercentText, so percentages are rounded from exact fractions, not from doubles. Rows follow the
 * rung order of the pays and counts they index, royal flush first.
 */
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "analyse/CardText.h"
#include "analyse/ExactText.h"
#include "analyse/Report.h"
#include "game/FiveCardHands.h"

namespace {

constexpr const char* kShortRungNames[kPayingRungCount] = {
    "Royal", "Str.flush", "Four", "Full", "Flush", "Straight", "Three", "Two pair", "Jacks+"};

// The format attribute lets the compiler check the arguments against the format string.
__attribute__((format(printf, 1, 2))) std::string Format(const char* format, ...) {
  char line[200];
  std::va_list values;
  va_start(values, format);
  std::vsnprintf(line, sizeof line, format, values);
  va_end(values);
  return line;
}

// The rung whose caption in PayTable is empty is shown as Nothing.
std::string RungName(std::size_t rung) {
  const std::string_view caption = PayTable[rung].caption;
  return caption.empty() ? "Nothing" : std::string(caption);
}

// "table 9/6 (800 50 25 9 6 4 3 2 1 per coin)"
std::string TableText(const PayChoice& table) {
  std::string text =
      table.name == "machine" ? "the machine's table (" : "table " + table.name + " (";
  for (std::size_t rung = 0; rung < kPayingRungCount; ++rung)
    text += std::to_string(table.pays[rung]) + " ";
  // Named and custom tables are per coin, and the machine's is per bet: "the machine's table (3000
  // 250 ... 5 for a bet of 5)".
  return text + (table.bet == 1 ? "per coin)" : "for a bet of " + std::to_string(table.bet) + ")");
}

// "AS KS -- JS 9H": the kept cards in their places.
std::string HoldText(const Hand& dealt, HoldMask hold) {
  std::string text;
  for (std::size_t position = 0; position < dealt.size(); ++position) {
    // Discarded positions show "--", so the columns line up for every hold.
    text += Keeps(hold, position) ? CardText(dealt[position]) : "--";
    if (position + 1 < dealt.size()) text += ' ';
  }
  return text;
}

}  // namespace

// "KH QH JH / 2S 3C": the kept cards, then the discarded.
std::string KeptText(const Hand& dealt, HoldMask hold) {
  std::string kept, discarded;
  for (std::size_t position = 0; position < dealt.size(); ++position)
    (Keeps(hold, position) ? kept : discarded) += CardText(dealt[position]) + " ";
  // Drops the discards' trailing space: keeping all five gives "AS KS QS JS TS /", keeping none
  // gives "/ AS KS QS JS TS".
  return kept + "/" + (discarded.empty() ? "" : " " + discarded.substr(0, discarded.size() - 1));
}

std::string PercentText(WideInt numerator, WideInt denominator) {
  // Multiplying by 100 makes the result a percentage with six places: 1/3 gives "33.333333 %".
  return DecimalText(100 * numerator, denominator, 6) + " %";
}

void WriteHandText(std::ostream& out, const Request& request, const RankedHolds& holds,
                   const StrategyChart& chart) {
  out << "Dealt " << HoldText(request.dealt, 0b11111) << " under " << TableText(request.table)
      << "\n"
      << "Each hold's expected payout and the probability of each final hand, over every draw:\n\n"
      << "  Hold                Expected";
  for (const char* name : kShortRungNames) out << Format(" %9s", name);
  out << "  Line Pattern (on the complete strategy chart)\n";
  for (const HoldValue& value : holds) {
    // The best hold is picked by address, as the first of the ranked holds.
    out << (&value == &holds.front() ? "* " : "  ") << HoldText(request.dealt, value.hold)
        << Format(" %11.6f", value.ExpectedPayout());
    for (std::size_t rung = 0; rung < kPayingRungCount; ++rung)
      out << Format(" %9.6f",
                    static_cast<double>(value.finals[rung]) / static_cast<double>(value.draws));
    const HoldLine line = chart.LineOf(request.dealt, value.hold);
    // Line number 0 means the hold matches no chart line, and it is shown as "-".
    out << (line.number ? Format("  %4d ", line.number) : std::string("     - "))
        << line.pattern;
    if (line.exception)
      out << "; " << PenaltyText(line.exception->penalties) << ": ranks "
          << (line.exception->below == 0
                  ? std::string("above line 1")
                  : "just below line " + std::to_string(line.exception->below));
    out << "\n";
  }
}

void WriteReturnText(std::ostream& out, const Request& request, const GameRun& run) {
  const GameReturn& game = run.game;
  // Deals times bet, so payout numerators over it are returns per unit bet.
  const WideInt wager = WideInt{game.denominator} * request.table.bet;
  const std::string unit = request.table.bet == 1 ? "coins" : "credits";
  out << "Under " << TableText(request.table) << "\n"
      << "Return under perfect play: " << DecimalText(100 * game.payoutNumerator, wager, 6)
      << " % (exactly " << FractionText(game.payoutNumerator, wager) << ")\n"
      << Format(
             "Expected payout: %.6f %s a hand; standard deviation %.6f %s (%.6f bets), "
             "variance %.6f\n",
             game.expectedPayout, unit.c_str(), game.standardDeviation, unit.c_str(),
             game.standardDeviation / static_cast<double>(request.table.bet), game.variance)
      << Format("Royal flush: one in %.1f hands\n\n", game.royalCycle)
      << "Final hand        Probability       One in\n";
  for (std::size_t rung = 0; rung < kHandKindCount; ++rung) {
    const double probability = game.finalProbability[rung];
    // A final hand that never happens shows 0 in the "One in" column, not infinity.
    out << Format("%-16s  %.10f  %11.1f\n", RungName(rung).c_str(), probability,
                  probability > 0 ? 1 / probability : 0.0);
  }
  out << Format("\nAll 2598960 deals, one of each suit pattern analysed, in %.3f s on %d %s\n",
                run.seconds, run.threads, run.threads == 1 ? "thread" : "threads");
}

void WriteChartText(std::ostream& out, const Request& request, const ChartRun& run) {
  const StrategyChart& chart = run.chart;
  const ChartReturn& figures = chart.Return();
  const WideInt wager = WideInt{figures.denominator} * request.table.bet;
  int width = 0;
  // The pattern column is as wide as the longest pattern, so that every row lines up.
  for (const ChartLine& line : chart.Lines())
    width = std::max(width, static_cast<int>(line.pattern.size()));
  out << (chart.Length() == ChartLength::Short ? "Short strategy chart" : "Strategy chart")
      << " for " << TableText(request.table) << "\n"
      << "Play the highest line the deal shows. Of two holds on one line keep the higher cards,\n"
      << "unless the line says otherwise.\n\n"
      << Format("Line  %-*s  %-25s  %s\n", width, "Pattern", "Example: kept / discarded",
                "Played in");
  int number = 0;
  for (const ChartLine& line : chart.Lines()) {
    // Lines are numbered from 1 in chart order, the same numbers the exceptions' "below" values
    // use.
    out << Format("%4d  %-*s  %-25s  %9.4f %%\n", ++number, width, std::string(line.pattern).c_str(),
                  KeptText(line.example, line.exampleHold).c_str(),
                  100.0 * static_cast<double>(line.deals) / kFiveCardHandCount);
    // Only a tie rule other than keeping the higher cards is printed, since the header already
    // states that default.
    if (line.tie != TieRule::Higher)
      out << "      (" << TieRuleText(line.tie) << ")\n";
    for (const ChartException& exception : line.exceptions)
      out << "      unless " << PenaltyText(exception.penalties) << ": rank it "
          << (exception.below == 0 ? std::string("above line 1")
                                   : "just below line " + std::to_string(exception.below))
          << " (saves " << DecimalText(100 * exception.saves, wager, 6) << " points)\n";
  }
  out << "\nReturn playing by the chart: " << PercentText(figures.chartNumerator, wager)
      << " (exactly " << FractionText(figures.chartNumerator, wager) << ")\n"
      << "Return under perfect play:   " << PercentText(figures.optimalNumerator, wager) << "\n"
      << "The chart gives up:          "
      << DecimalText(100 * (figures.optimalNumerator - figures.chartNumerator), wager, 6)
      << " percentage points\n"
      << Format("Deals where the chart's hold is not a best one: %lld of %d (%.4f %%)\n",
                static_cast<long long>(figures.suboptimalDeals), kFiveCardHandCount,
                100.0 * static_cast<double>(figures.suboptimalDeals) / kFiveCardHandCount)
      << Format("\n%zu lines; every deal played, one of each suit pattern, in %.3f s on %d %s\n",
                chart.Lines().size(), run.seconds, run.threads,
                run.threads == 1 ? "thread" : "threads");
}
