// Hold patterns: the words players use for what they keep ("Four to a royal flush", "Low
// pair", "Suited queen and jack", "Discard everything").
//
// A pattern is a row of data: conditions on the shape of the kept cards (how many, how their
// ranks repeat, whether they share a suit, how many high cards, how many straights they fit,
// which ranks). The first row whose conditions all hold names a hold, so a new word is a new
// row placed above the rows it narrows. The shape depends on the cards alone, never on values:
// wild cards could later enter it as one more condition.
//
// Each row also names its family, the coarser word a short chart uses ("Two suited high
// cards" for "Suited king and queen").
#pragma once
#ifndef DRAWPOKER_LAYER_STRATEGY
#error "strategy/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/HandEvaluator.h"
#include "strategy/Combinations.h"
#include "strategy/Strategy.h"

// How the ranks of the kept cards repeat.
enum class Grouping : std::uint8_t {
  Distinct,  // no rank twice
  HighPair,  // one pair of jacks or better, the other kept ranks distinct
  LowPair,   // one pair of tens or lower
  TwoPair,
  Three,      // three of a rank, no pair beside it
  FullHouse,  // three of a rank and a pair
  Four,
};

// The ranks of a hold as bits: bit r - 1 for rank r (ace 1, jack 11, queen 12, king 13).
using RankBits = std::uint16_t;
constexpr RankBits RankBit(int rank) { return static_cast<RankBits>(1u << (rank - 1)); }
constexpr int kAce = 1, kTen = 10, kJack = 11, kQueen = 12, kKing = 13;

// What a pattern can ask of the kept cards.
struct HoldShape {
  int cards = 0;  // kept
  Grouping grouping = Grouping::Distinct;
  bool suited = false;  // two or more kept, all of one suit
  int highCards = 0;    // kept jacks, queens, kings and aces
  // The straights (A-5 up to 10-A) that contain every kept rank; 0 when a rank repeats or
  // nothing is kept. Four cards that fit two are an outside straight draw, one an inside.
  int straights = 0;
  RankBits ranks = 0;
};

HoldShape ShapeOf(const Hand& dealt, HoldMask hold);

// Which of two holds of one line to keep.
enum class TieRule : std::uint8_t {
  Higher,  // the higher cards (ranks compared from the top, ace high; more cards beat fewer)
  Lower,   // the lower cards
};

struct Range {
  int least;
  int most;
  constexpr bool Holds(int value) const { return value >= least && value <= most; }
};

enum class Suits : std::uint8_t { Any, Suited, Unsuited };

// The coarser word for several patterns, as a short chart prints it.
struct PatternFamily {
  std::string_view name;
  TieRule tie = TieRule::Higher;
  bool charted = true;  // false for the odd holds no chart needs a line for
  const PatternFamily* broader = nullptr;  // a family that holds this one and others
};

struct HoldPattern {
  std::string_view name;
  const PatternFamily* family;
  Range cards;
  Grouping grouping = Grouping::Distinct;
  Suits suits = Suits::Any;
  Range highCards{0, 5};
  Range straights{0, 10};
  RankBits ranksWithin = 0x1fff;  // every kept rank is one of these
  RankBits ranksIncluded = 0;     // and these are all kept
  TieRule tie = TieRule::Higher;

  bool Fits(const HoldShape& shape) const;
};

// The families of HoldPatterns() and the broader families of those, each once, in the order
// of their first row (a broader family just before the first it holds).
std::span<const PatternFamily* const> PatternFamilies();

// Every pattern, in the order that names holds (narrower rows first). The table ends with
// rows that fit any hold, so every hold has a pattern.
std::span<const HoldPattern> HoldPatterns();

using PatternId = std::uint8_t;  // an index into HoldPatterns()

PatternId PatternOf(const HoldShape& shape);
inline PatternId PatternOf(const Hand& dealt, HoldMask hold) {
  return PatternOf(ShapeOf(dealt, hold));
}

// The id of the pattern with this name; throws std::invalid_argument when none has it.
PatternId PatternNamed(std::string_view name);

// The kept ranks, ace high, packed from the highest down: of two holds the one with the
// larger key has the higher cards (more cards beat fewer when the ranks agree so far).
std::uint32_t HighCardsKey(const Hand& dealt, HoldMask hold);

// What the discarded cards take from a hold: players' penalty cards. Bits of a Penalties
// value; a chart may rank a pattern's holds with a penalty apart from the rest.
using Penalties = std::uint8_t;
inline constexpr Penalties kFlushPenalty = 1;     // a discarded card of the kept cards' suit
inline constexpr Penalties kStraightPenalty = 2;  // a discarded card that fits their straight
inline constexpr int kPenaltyKinds = 4;           // the values 0 .. 3

// The penalties of a hold: a flush penalty when every kept card is of one suit and a discarded
// card is of it too; a straight penalty when a discarded card of a rank not kept would fit
// one of the straights that hold the kept ranks.
Penalties PenaltiesOf(const Hand& dealt, HoldMask hold);
// The same card by card: the penalties each discarded card gives the hold, 0 for a kept one.
std::array<Penalties, kHandSize> PenaltyCards(const Hand& dealt, HoldMask hold);

// "a discarded card of its suit", "... or ...".
std::string_view PenaltyText(Penalties penalties);

// The words a line's tie rule is printed in.
std::string_view TieRuleText(TieRule rule);
