/*
 * Builds the JSON forms of the three reports with nlohmann::json and writes each one as a single
 * document indented by two spaces. The rung keys follow the order of finals, pays and
 * finalProbability, royal flush first and nothing last. Cards and TableJson are shared by all the
 * reports. Exact figures go out as reduced fraction strings from FractionText beside their double
 * approximations, so a script can use either.
 */
#include <nlohmann/json.hpp>

#include "analyse/CardText.h"
#include "analyse/ExactText.h"
#include "analyse/Report.h"

namespace {

using nlohmann::json;

// The paying rungs come first, so TableJson writes only the first kPayingRungCount keys.
constexpr const char* kRungKeys[kHandKindCount] = {
    "royalFlush", "straightFlush", "fourOfAKind", "fullHouse",     "flush",
    "straight",   "threeOfAKind",  "twoPair",     "jacksOrBetter", "nothing"};

// The cards are listed in dealt order for the positions the mask keeps; 0b11111 keeps all five.
json Cards(const Hand& dealt, HoldMask kept) {
  json cards = json::array();
  for (std::size_t position = 0; position < dealt.size(); ++position)
    if (Keeps(kept, position)) cards.push_back(CardText(dealt[position]));
  return cards;
}

json TableJson(const PayChoice& table) {
  json pays = json::object();
  for (std::size_t rung = 0; rung < kPayingRungCount; ++rung)
    pays[kRungKeys[rung]] = table.pays[rung];
  return {{"name", table.name}, {"bet", table.bet}, {"pays", pays}};
}

json HoldJson(const Hand& dealt, const HoldValue& value, const StrategyChart& chart) {
  json finals = json::object();
  json probabilities = json::object();
  for (std::size_t rung = 0; rung < kHandKindCount; ++rung) {
    finals[kRungKeys[rung]] = value.finals[rung];
    probabilities[kRungKeys[rung]] =
        static_cast<double>(value.finals[rung]) / static_cast<double>(value.draws);
  }
  // The pattern and line come from the complete chart. rankBelowLine is null unless an exception
  // moves this hold's rank.
  const HoldLine line = chart.LineOf(dealt, value.hold);
  return {{"hold", value.hold},
          {"kept", Cards(dealt, value.hold)},
          {"pattern", line.pattern},
          {"chartLine", line.number},
          {"rankBelowLine", line.exception ? json(line.exception->below) : json(nullptr)},
          {"expectedPayout", value.ExpectedPayout()},
          {"exactExpectedPayout", FractionText(value.totalPayout, value.draws)},
          {"draws", value.draws},
          {"finals", finals},
          {"probabilities", probabilities}};
}

// Divides as long double, then narrows to double for JSON.
double Ratio(WideInt numerator, WideInt denominator) {
  return static_cast<double>(static_cast<long double>(numerator) /
                             static_cast<long double>(denominator));
}

}  // namespace

void WriteHandJson(std::ostream& out, const Request& request, const RankedHolds& holds,
                   const StrategyChart& chart) {
  json ranked = json::array();
  for (const HoldValue& value : holds) ranked.push_back(HoldJson(request.dealt, value, chart));
  // "best" is the first ranked hold, so holds must not be empty.
  const json report = {{"dealt", Cards(request.dealt, 0b11111)},
                       {"payTable", TableJson(request.table)},
                       {"best", holds.front().hold},
                       {"holds", ranked}};
  out << report.dump(2) << "\n";
}

void WriteReturnJson(std::ostream& out, const Request& request, const GameRun& run) {
  const GameReturn& game = run.game;
  json probabilities = json::object();
  for (std::size_t rung = 0; rung < kHandKindCount; ++rung)
    probabilities[kRungKeys[rung]] = game.finalProbability[rung];
  // The exact return is total payout over deals times bet, a return per unit wagered.
  const json report = {{"payTable", TableJson(request.table)},
                       {"return", game.returnRate},
                       {"exactReturn", FractionText(game.payoutNumerator,
                                                    WideInt{game.denominator} * request.table.bet)},
                       {"expectedPayout", game.expectedPayout},
                       {"variance", game.variance},
                       {"standardDeviation", game.standardDeviation},
                       {"royalCycle", game.royalCycle},
                       {"finalProbabilities", probabilities},
                       {"seconds", run.seconds},
                       {"threads", run.threads}};
  out << report.dump(2) << "\n";
}

void WriteChartJson(std::ostream& out, const Request& request, const ChartRun& run) {
  const StrategyChart& chart = run.chart;
  const ChartReturn& figures = chart.Return();
  // Deals times bet, so every numerator over it is a return per unit bet; the exceptions' savings
  // use the same scale.
  const WideInt wager = WideInt{figures.denominator} * request.table.bet;
  json lines = json::array();
  for (const ChartLine& line : chart.Lines()) {
    json exceptions = json::array();
    for (const ChartException& exception : line.exceptions)
      exceptions.push_back({{"unless", PenaltyText(exception.penalties)},
                            {"rankBelowLine", exception.below},
                            {"saves", Ratio(exception.saves, wager)}});
    // Any tie rule other than Higher is written as "lower".
    lines.push_back({{"pattern", line.pattern},
                     {"tie", line.tie == TieRule::Higher ? "higher" : "lower"},
                     {"example", {{"dealt", Cards(line.example, 0b11111)},
                                  {"kept", Cards(line.example, line.exampleHold)}}},
                     {"deals", line.deals},
                     {"exceptions", exceptions}});
  }
  const json report = {
      {"payTable", TableJson(request.table)},
      {"length", chart.Length() == ChartLength::Short ? "short" : "complete"},
      {"lines", lines},
      {"exactChartReturn", FractionText(figures.chartNumerator, wager)},
      {"exactOptimalReturn", FractionText(figures.optimalNumerator, wager)},
      {"chartReturn", Ratio(figures.chartNumerator, wager)},
      {"optimalReturn", Ratio(figures.optimalNumerator, wager)},
      {"suboptimalDeals", figures.suboptimalDeals},
      {"seconds", run.seconds},
      {"threads", run.threads}};
  out << report.dump(2) << "\n";
}
