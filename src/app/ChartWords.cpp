#include "app/ChartWords.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string_view>

#include "app/HoldText.h"
#include "strategy/HoldPatterns.h"

namespace {

bool WorthTheBest(const RankedHolds& ranked, HoldMask hold) {
  const auto found = std::ranges::find(ranked, hold, &HoldValue::hold);
  if (found == ranked.end()) throw std::invalid_argument("the hold is not among the ranked holds");
  return CompareValue(*found, ranked.front()) == 0;
}

// "Line 12" to begin a sentence; "your three to a flush" inside one.
std::string WithFirst(std::string_view text, bool upper) {
  std::string changed(text);
  if (!changed.empty()) {
    const auto first = static_cast<unsigned char>(changed.front());
    changed.front() = static_cast<char>(upper ? std::toupper(first) : std::tolower(first));
  }
  return changed;
}
std::string Capitalized(std::string_view text) { return WithFirst(text, true); }
std::string Lowered(std::string_view text) { return WithFirst(text, false); }

std::string LineText(int number) { return "line " + std::to_string(number); }

// "High pair (line 12)".
std::string Named(const HoldLine& line) { return std::string(line.pattern) + " (" + LineText(line.number) + ")"; }

// Where an exception ranks a hold.
std::string Place(const ChartException& exception) {
  return exception.below == 0 ? "above line 1" : "just below " + LineText(exception.below);
}

// "5♠", "K♥ and 8♦", "2♣, K♥ and 8♦".
std::string CardList(const std::vector<cdCardDeck>& cards) {
  std::string text;
  for (std::size_t at = 0; at < cards.size(); ++at) {
    if (at > 0) text += at + 1 == cards.size() ? " and " : ", ";
    text += CardSymbolText(cards[at]);
  }
  return text;
}

// "a flush penalty", "straight penalties"; briefly "flush penalty".
std::string KindText(Penalties kind, bool several, bool brief = false) {
  constexpr std::string_view kOne[] = {"", "a flush penalty", "a straight penalty", "a flush and a straight penalty"};
  constexpr std::string_view kBrief[] = {"", "flush penalty", "straight penalty", "flush and straight penalty"};
  constexpr std::string_view kSeveral[] = {"", "flush penalties", "straight penalties", "flush and straight penalties"};
  return std::string((several ? kSeveral : brief ? kBrief : kOne)[kind]);
}

// The cards that give the penalties, each kind as `write(cards, kind)`, the kinds joined by
// " and ". `byCard` holds each card's penalties (PenaltyCards); `kind` 0 takes every card that
// gives any of them, as one kind.
template <class Write>
std::string PenaltyCardsText(const Hand& dealt, const std::array<Penalties, kHandSize>& byCard, Penalties penalties,
                             bool byKind, const Write& write) {
  std::string text;
  for (Penalties kind = byKind ? 1 : 0; kind < (byKind ? kPenaltyKinds : 1); ++kind) {
    std::vector<cdCardDeck> cards;
    for (std::size_t at = 0; at < dealt.size(); ++at)
      if (byKind ? (byCard[at] & penalties) == kind : (byCard[at] & penalties) != 0) cards.push_back(dealt[at]);
    if (cards.empty()) continue;
    if (!text.empty()) text += " and ";
    text += write(cards, kind);
  }
  return text;
}

// "Discarding the 5♠ (a flush penalty) puts your hold just below line 17." `whose` names the
// hold: "your hold" or "the best hold", and in the briefest wordings "yours" or "the best".
struct Whose {
  std::string_view hold;
  std::string_view brief;
};
constexpr Whose kYours{"your hold", "yours"};
constexpr Whose kTheBest{"the best hold", "the best"};

Wordings PenaltyWords(const Hand& dealt, HoldMask hold, const HoldLine& line, const Whose& whose) {
  const Penalties penalties = line.exception->penalties;
  const auto byCard = PenaltyCards(dealt, hold);
  const std::string full = PenaltyCardsText(dealt, byCard, penalties, true, [](const auto& cards, Penalties kind) {
    return "the " + CardList(cards) + " (" + KindText(kind, cards.size() > 1) + ")";
  });
  const std::string brief = PenaltyCardsText(dealt, byCard, penalties, true, [](const auto& cards, Penalties kind) {
    return KindText(kind, cards.size() > 1, true) + " " + CardList(cards);
  });
  const std::string cardsOnly = PenaltyCardsText(dealt, byCard, penalties, false, [](const auto& cards, Penalties) {
    return (cards.size() > 1 ? "penalty cards " : "penalty card ") + CardList(cards);
  });
  const std::string place = Place(*line.exception);
  return {"Discarding " + full + " puts " + std::string(whose.hold) + " " + place + ".",
          Capitalized(brief) + ": " + std::string(whose.hold) + " ranks " + place + ".",
          Capitalized(brief) + ": " + std::string(whose.brief) + " " + place + ".",
          Capitalized(cardsOnly) + ": " + std::string(whose.brief) + " " + place + "."};
}

// The words for a hold worth the best: its line, and the penalty that ranks it there.
ChartWords BestChosen(const StrategyChart& chart, const Hand& dealt, HoldMask chosen) {
  const HoldLine line = chart.LineOf(dealt, chosen);
  if (line.number == 0)
    return {{std::string(line.pattern) + ": on no line of this table's chart.", "On no line of the chart."}, {}};
  const std::string of = LineText(line.number) + " of " + std::to_string(chart.Lines().size());
  ChartWords words{{std::string(line.pattern) + ": " + of + " on this table's chart.",
                     std::string(line.pattern) + ": " + of + ".", Capitalized(of) + "."},
                    {}};
  if (line.exception) words.penalty = PenaltyWords(dealt, chosen, line, kYours);
  return words;
}

// The words where the chart does not play the best hold: a deal it gets wrong, or a best hold
// on no line.
Wordings ChartFallsShort(const HoldLine& best, const HoldLine& yours) {
  if (best.number == 0)
    return {"The best, " + Lowered(best.pattern) + ", is on no line of this table's chart: a deal the chart gets wrong.",
            "The best is on no line of the chart: a deal it gets wrong."};
  if (yours.place < best.place)
    return {"The chart ranks " + Named(yours) + " above " + Named(best) + ", but on this deal the best is worth more.",
            "The chart ranks your " + LineText(yours.number) + " above " + LineText(best.number) +
                ", but here the best is worth more.",
            "The chart ranks yours higher, but here the best is worth more."};
  const std::string rule(TieRuleText(best.tie));
  return {"Both are " + LineText(best.number) + ", " + std::string(best.pattern) + "; its rule (" + rule +
              ") gets this deal wrong.",
          "Both are " + LineText(best.number) + "; its rule gets this deal wrong."};
}

// The words where the chart ranks the best hold above the player's, or both alike.
Wordings ChartRanks(const HoldLine& best, const HoldLine& yours) {
  const std::string bestLine = LineText(best.number);
  if (yours.number == 0)
    return {Named(best) + " beats your " + Lowered(yours.pattern) + ", which is on no line of this table's chart.",
            Capitalized(bestLine) + " beats yours, which is on no line of the chart."};
  if (yours.place == best.place) {
    const std::string rule(TieRuleText(best.tie));
    return {"Both are " + bestLine + ", " + std::string(best.pattern) + ": " + rule + ".",
            "Both are " + bestLine + ": " + rule + "."};
  }
  if (yours.number == best.number)
    return {"Both are " + bestLine + ", " + std::string(best.pattern) + ", ranked apart by a penalty card.",
            "Both are " + bestLine + ", ranked apart by a penalty card."};
  const std::string yourLine = LineText(yours.number);
  return {Named(best) + " beats " + Named(yours) + " on this table.",
          Capitalized(bestLine) + ", " + std::string(best.pattern) + ", beats your " + yourLine + ".",
          Capitalized(bestLine) + " beats your " + yourLine + " on this table's chart."};
}

}  // namespace

ChartWords WordsOfDraw(const StrategyChart& chart, const Hand& dealt, const RankedHolds& ranked, HoldMask chosen) {
  if (WorthTheBest(ranked, chosen)) return BestChosen(chart, dealt, chosen);
  const HoldMask played = chart.Play(dealt);
  const bool chartRight = WorthTheBest(ranked, played);
  const HoldMask bestHold = chartRight ? played : ranked.front().hold;
  const HoldLine best = chart.LineOf(dealt, bestHold);
  const HoldLine yours = chart.LineOf(dealt, chosen);
  if (best.number == 0 || yours.place < best.place || (yours.place == best.place && !chartRight))
    return {ChartFallsShort(best, yours), {}};
  ChartWords words{ChartRanks(best, yours), {}};
  // A penalty decided when, without it, the chart would not rank the two holds this way.
  if (yours.exception && yours.linePlace <= best.place)
    words.penalty = PenaltyWords(dealt, chosen, yours, kYours);
  else if (best.exception && best.linePlace >= yours.place)
    words.penalty = PenaltyWords(dealt, bestHold, best, kTheBest);
  return words;
}
