#include <nlohmann/json.hpp>

#include "analyse/CardText.h"
#include "analyse/ExactText.h"
#include "analyse/Report.h"

namespace {

using nlohmann::json;

constexpr const char* kRungKeys[kHandKindCount] = {
    "royalFlush", "straightFlush", "fourOfAKind", "fullHouse",     "flush",
    "straight",   "threeOfAKind",  "twoPair",     "jacksOrBetter", "nothing"};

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

json HoldJson(const Hand& dealt, const HoldValue& value) {
  json finals = json::object();
  json probabilities = json::object();
  for (std::size_t rung = 0; rung < kHandKindCount; ++rung) {
    finals[kRungKeys[rung]] = value.finals[rung];
    probabilities[kRungKeys[rung]] =
        static_cast<double>(value.finals[rung]) / static_cast<double>(value.draws);
  }
  return {{"hold", value.hold},
          {"kept", Cards(dealt, value.hold)},
          {"expectedPayout", value.ExpectedPayout()},
          {"exactExpectedPayout", FractionText(value.totalPayout, value.draws)},
          {"draws", value.draws},
          {"finals", finals},
          {"probabilities", probabilities}};
}

}  // namespace

void WriteHandJson(std::ostream& out, const Request& request, const RankedHolds& holds) {
  json ranked = json::array();
  for (const HoldValue& value : holds) ranked.push_back(HoldJson(request.dealt, value));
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
