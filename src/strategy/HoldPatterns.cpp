/*
 * Names a hold by the first row of kPatterns whose conditions its shape meets. ShapeOf reduces the
 * kept cards to a count, a grouping, suitedness, high cards, ranks and the straights they fit.
 * Fits tests one row against that shape. PatternOf walks the rows in order and remembers the
 * answer under a key built from the shape, so later holds with the same key skip the walk.
 * HoldCardsKey and the penalty functions give a chart a finer order and marks within one pattern.
 */
#include "strategy/HoldPatterns.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// ORs each rank's bit: Ranks({kTen, kAce}) is bit 9 | bit 0 = 0x201.
constexpr RankBits Ranks(std::initializer_list<int> ranks) {
  RankBits bits = 0;
  for (int rank : ranks) bits = static_cast<RankBits>(bits | RankBit(rank));
  return bits;
}

// Ten up to ace, with the ace as bit 0 rather than above the king: 0x1e01.
constexpr RankBits kRoyalRanks = Ranks({kTen, kJack, kQueen, kKing, kAce});
constexpr RankBits kHighRanks = Ranks({kJack, kQueen, kKing, kAce});

namespace family {
constexpr PatternFamily kStraightFlush{"Royal flush or straight flush"};
constexpr PatternFamily kMade{"Two pair or better"};
constexpr PatternFamily kHighPair{"High pair"};
constexpr PatternFamily kLowPair{"Low pair"};
constexpr PatternFamily kFourRoyal{"Four to a royal flush"};
constexpr PatternFamily kFourStraightFlush{"Four to a straight flush"};
constexpr PatternFamily kThreeRoyal{"Three to a royal flush"};
constexpr PatternFamily kFourFlush{"Four to a flush"};
constexpr PatternFamily kOutside{"Four to an outside straight"};
constexpr PatternFamily kInside{"Four to an inside straight"};
constexpr PatternFamily kSuitedHigh{"Two suited high cards"};
constexpr PatternFamily kThreeStraightFlush{"Three to a straight flush"};
// Both narrower three-card straight flush families name kThreeStraightFlush as broader.
// PatternFamilies therefore lists it just before them, though no row points at it directly.
constexpr PatternFamily kStrongThreeStraightFlush{
    "Three to a straight flush, at least as many high cards as gaps", TieRule::Higher, true,
    &kThreeStraightFlush};
constexpr PatternFamily kWeakThreeStraightFlush{
    "Three to a straight flush, fewer high cards than gaps", TieRule::Higher, true,
    &kThreeStraightFlush};
// Of two unsuited high-card holds on one line, the lower cards are kept.
constexpr PatternFamily kUnsuitedHigh{"Two or three unsuited high cards", TieRule::Lower};
constexpr PatternFamily kSuitedTen{"Suited ten and a high card"};
constexpr PatternFamily kOneHigh{"One high card"};
constexpr PatternFamily kThreeFlush{"Three to a flush"};
constexpr PatternFamily kDiscard{"Discard everything"};
// Not charted: only the catch-all rows at the end of kPatterns point here.
constexpr PatternFamily kOther{"Other holds", TieRule::Higher, false};
}  // namespace family

// Rows are decided by card count and grouping alone; suits, high cards, straights and ranks keep
// their any-value defaults.
constexpr HoldPattern Made(std::string_view name, const PatternFamily& family, Range cards,
                           Grouping grouping) {
  return {.name = name, .family = &family, .cards = cards, .grouping = grouping};
}

// Distinct ranks of one suit (or not), with their high cards and straights.
constexpr HoldPattern Draw(std::string_view name, const PatternFamily& family, int cards, Suits suits,
                           Range highCards = {0, 5}, Range straights = {0, 10}) {
  // The card count is exact, and grouping stays Distinct, so a Draw row never fits a hold with a
  // repeated rank.
  return {.name = name,
          .family = &family,
          .cards = {cards, cards},
          .suits = suits,
          .highCards = highCards,
          .straights = straights};
}

// Distinct ranks among `within`, all of `included` kept.
constexpr HoldPattern Named(std::string_view name, const PatternFamily& family, int cards, Suits suits,
                            RankBits within, RankBits included = 0,
                            TieRule tie = TieRule::Higher) {
  // For example, within J Q K A with the ace included and two cards suited, the row fits A-K, A-Q
  // or A-J, but not Q-J.
  return {.name = name,
          .family = &family,
          .cards = {cards, cards},
          .suits = suits,
          .ranksWithin = within,
          .ranksIncluded = included,
          .tie = tie};
}

// Players count a three-card straight flush draw by its gaps: the straights it cannot make
// of the three it could at most (the ace-low and ace-high ones count as gaps too).
constexpr HoldPattern ThreeToStraightFlush(std::string_view name, int gaps, int highCards) {
  // 5-6-7 fits 3-7, 4-8 and 5-9, so it has no gaps. 5-6-8 fits two straights, so one gap. A-2-3
  // fits only A-5, so two gaps; with its one high card it goes to the weak family, because high
  // cards are fewer than gaps.
  return Draw(name,
              highCards >= gaps ? family::kStrongThreeStraightFlush
                                : family::kWeakThreeStraightFlush,
              3, Suits::Suited, {highCards, highCards},
              {3 - gaps, 3 - gaps});
}

// The first fitting row wins, so order matters: the four-card royal rows come before the straight
// flush draws they also fit, and each made hand comes before the draws. The last five rows take
// any distinct hold of 1 to 5 cards, a pair with kickers, two pair with a kicker, and three of a
// kind with kickers. Together with the rows above, every card count and grouping that ShapeOf
// gives has a row.
constexpr HoldPattern kPatterns[] = {
    Named("Royal flush", family::kStraightFlush, 5, Suits::Suited, kRoyalRanks, kRoyalRanks),
    Draw("Straight flush", family::kStraightFlush, 5, Suits::Suited, {0, 5}, {1, 10}),
    Made("Four of a kind", family::kMade, {4, 5}, Grouping::Four),
    Made("Full house", family::kMade, {5, 5}, Grouping::FullHouse),
    Draw("Flush", family::kMade, 5, Suits::Suited),
    Draw("Straight", family::kMade, 5, Suits::Any, {0, 5}, {1, 10}),
    Made("Three of a kind", family::kMade, {3, 3}, Grouping::Three),
    Made("Two pair", family::kMade, {4, 4}, Grouping::TwoPair),
    Made("High pair", family::kHighPair, {2, 2}, Grouping::HighPair),
    Made("Low pair", family::kLowPair, {2, 2}, Grouping::LowPair),

    Named("Four to a royal flush", family::kFourRoyal, 4, Suits::Suited, kRoyalRanks),
    Draw("Four to an open straight flush", family::kFourStraightFlush, 4, Suits::Suited, {0, 5},
         {2, 2}),
    Draw("Four to an inside straight flush", family::kFourStraightFlush, 4, Suits::Suited, {0, 5},
         {1, 1}),
    Named("Three to a royal flush: king, queen, jack", family::kThreeRoyal, 3, Suits::Suited,
          Ranks({kKing, kQueen, kJack})),
    Named("Three to a royal flush, ace high, no ten", family::kThreeRoyal, 3, Suits::Suited,
          kHighRanks, RankBit(kAce)),
    Named("Three to a royal flush with a ten, no ace", family::kThreeRoyal, 3, Suits::Suited,
          Ranks({kTen, kJack, kQueen, kKing}), RankBit(kTen)),
    Named("Three to a royal flush: ace, ten and a high card", family::kThreeRoyal, 3,
          Suits::Suited, kRoyalRanks, Ranks({kAce, kTen})),
    Draw("Four to a flush, no high card", family::kFourFlush, 4, Suits::Suited, {0, 0}),
    Draw("Four to a flush, one high card", family::kFourFlush, 4, Suits::Suited, {1, 1}),
    Draw("Four to a flush, two high cards", family::kFourFlush, 4, Suits::Suited, {2, 2}),
    Draw("Four to a flush, three high cards", family::kFourFlush, 4, Suits::Suited, {3, 3}),
    Draw("Four to an outside straight, no high card", family::kOutside, 4, Suits::Any, {0, 0},
         {2, 2}),
    Draw("Four to an outside straight, one high card", family::kOutside, 4, Suits::Any, {1, 1},
         {2, 2}),
    Draw("Four to an outside straight, two high cards", family::kOutside, 4, Suits::Any, {2, 2},
         {2, 2}),
    Draw("King, queen, jack, ten", family::kOutside, 4, Suits::Any, {3, 3}, {2, 2}),
    Draw("Four to an inside straight, no high card", family::kInside, 4, Suits::Any, {0, 0},
         {1, 1}),
    Draw("Four to an inside straight, one high card", family::kInside, 4, Suits::Any, {1, 1},
         {1, 1}),
    Draw("Four to an inside straight, two high cards", family::kInside, 4, Suits::Any, {2, 2},
         {1, 1}),
    Draw("Four to an inside straight, three high cards", family::kInside, 4, Suits::Any, {3, 3},
         {1, 1}),
    Draw("Ace, king, queen, jack", family::kInside, 4, Suits::Any, {4, 4}, {1, 1}),
    Named("Suited queen and jack", family::kSuitedHigh, 2, Suits::Suited,
          Ranks({kQueen, kJack})),
    Named("Suited king and queen, or king and jack", family::kSuitedHigh, 2, Suits::Suited,
          Ranks({kKing, kQueen, kJack}), RankBit(kKing)),
    Named("Suited ace and a high card", family::kSuitedHigh, 2, Suits::Suited, kHighRanks,
          RankBit(kAce)),
    ThreeToStraightFlush("Three to a straight flush, no gaps, no high card", 0, 0),
    ThreeToStraightFlush("Three to a straight flush, no gaps, one high card", 0, 1),
    ThreeToStraightFlush("Three to a straight flush, one gap, no high card", 1, 0),
    ThreeToStraightFlush("Three to a straight flush, one gap, one high card", 1, 1),
    ThreeToStraightFlush("Three to a straight flush, one gap, two high cards", 1, 2),
    ThreeToStraightFlush("Three to a straight flush, two gaps, no high card", 2, 0),
    ThreeToStraightFlush("Three to a straight flush, two gaps, one high card", 2, 1),
    ThreeToStraightFlush("Three to a straight flush, two gaps, two high cards", 2, 2),
    Named("King, queen, jack unsuited", family::kUnsuitedHigh, 3, Suits::Unsuited,
          Ranks({kKing, kQueen, kJack})),
    Named("Three unsuited high cards with an ace", family::kUnsuitedHigh, 3, Suits::Unsuited,
          kHighRanks, RankBit(kAce), TieRule::Lower),
    Named("Unsuited queen and jack", family::kUnsuitedHigh, 2, Suits::Unsuited,
          Ranks({kQueen, kJack})),
    Named("Unsuited king and queen, or king and jack", family::kUnsuitedHigh, 2, Suits::Unsuited,
          Ranks({kKing, kQueen, kJack}), RankBit(kKing), TieRule::Lower),
    Named("Unsuited ace and a high card", family::kUnsuitedHigh, 2, Suits::Unsuited, kHighRanks,
          RankBit(kAce), TieRule::Lower),
    Named("Suited jack and ten", family::kSuitedTen, 2, Suits::Suited, Ranks({kJack, kTen})),
    Named("Suited queen and ten", family::kSuitedTen, 2, Suits::Suited, Ranks({kQueen, kTen})),
    Named("Suited king and ten", family::kSuitedTen, 2, Suits::Suited, Ranks({kKing, kTen})),
    Named("Suited ace and ten", family::kSuitedTen, 2, Suits::Suited, Ranks({kAce, kTen})),
    Named("Jack alone", family::kOneHigh, 1, Suits::Any, RankBit(kJack)),
    Named("Queen alone", family::kOneHigh, 1, Suits::Any, RankBit(kQueen)),
    Named("King alone", family::kOneHigh, 1, Suits::Any, RankBit(kKing)),
    Named("Ace alone", family::kOneHigh, 1, Suits::Any, RankBit(kAce)),
    Draw("Three to a flush", family::kThreeFlush, 3, Suits::Suited),
    Made("Discard everything", family::kDiscard, {0, 0}, Grouping::Distinct),
    {.name = "Other hold", .family = &family::kOther, .cards = {1, 5}, .grouping = Grouping::Distinct},
    {.name = "Other hold with a pair", .family = &family::kOther, .cards = {3, 5}, .grouping = Grouping::HighPair},
    {.name = "Other hold with a pair", .family = &family::kOther, .cards = {3, 5}, .grouping = Grouping::LowPair},
    {.name = "Other hold with pairs", .family = &family::kOther, .cards = {5, 5}, .grouping = Grouping::TwoPair},
    {.name = "Other hold with three of a kind", .family = &family::kOther, .cards = {4, 5}, .grouping = Grouping::Three},
};

// count is indexed by rank 1 to 13, and index 0 is unused. A four wins over everything, and a
// three beside a pair is a full house. A lone pair is high for aces or jacks up: 5-5 is LowPair,
// A-A is HighPair.
Grouping GroupingOf(const std::array<int, 14>& count) {
  int pairs = 0, threes = 0, fours = 0, pairRank = 0;
  for (int rank = 1; rank <= 13; ++rank) {
    const int n = count[static_cast<std::size_t>(rank)];
    if (n == 2) ++pairs, pairRank = rank;
    threes += n == 3;
    fours += n == 4;
  }
  if (fours) return Grouping::Four;
  if (threes) return pairs ? Grouping::FullHouse : Grouping::Three;
  if (pairs == 2) return Grouping::TwoPair;
  if (pairs == 1)
    return pairRank == kAce || pairRank >= kJack ? Grouping::HighPair : Grouping::LowPair;
  return Grouping::Distinct;
}

// The straights A-5, 2-6 .. 10-A that hold every rank of `ranks`.
int StraightsHolding(RankBits ranks) {
  // The straights have low cards 1 to 10. The tenth is taken from kRoyalRanks because its ace is
  // bit 0, and the inner loop is skipped for it. {5,6,7,8} fits 4-8 and 5-9, giving 2; {5,6,8,9}
  // fits only 5-9, giving 1; an empty set fits all 10.
  int straights = 0;
  for (int low = 1; low <= 10; ++low) {
    RankBits straight = low == 10 ? kRoyalRanks : 0;
    for (int rank = low; rank < low + 5 && low < 10; ++rank)
      straight = static_cast<RankBits>(straight | RankBit(rank));
    // A straight holds the ranks when none of them lies outside it.
    straights += (ranks & ~straight) == 0;
  }
  return straights;
}

}  // namespace

// Every condition of the row must hold: a kept rank outside ranksWithin fails it, and so does any
// rank of ranksIncluded that is not kept.
bool HoldPattern::Fits(const HoldShape& shape) const {
  if (!cards.Holds(shape.cards) || shape.grouping != grouping) return false;
  // Suits::Any passes either way. One kept card is never suited, so Suited rows need two or more
  // cards, while Unsuited rows accept one.
  if (suits == Suits::Suited && !shape.suited) return false;
  if (suits == Suits::Unsuited && shape.suited) return false;
  return highCards.Holds(shape.highCards) && straights.Holds(shape.straights) &&
         (shape.ranks & ~ranksWithin) == 0 && (shape.ranks & ranksIncluded) == ranksIncluded;
}

HoldShape ShapeOf(const Hand& dealt, HoldMask hold) {
  HoldShape shape;
  std::array<int, 14> count{};
  int suit = -1;
  bool oneSuit = true;
  for (std::size_t i = 0; i < dealt.size(); ++i) {
    // Bit i of hold stands for dealt[i]; only kept cards shape the hold.
    if (!Keeps(hold, i)) continue;
    const int rank = CardRank(dealt[i]);
    ++shape.cards;
    ++count[static_cast<std::size_t>(rank)];
    shape.ranks = static_cast<RankBits>(shape.ranks | RankBit(rank));
    shape.highCards += IsJackOrBetter(dealt[i]);
    // Each kept card is compared with the previous kept card's suit; suit is -1 until the first
    // one.
    oneSuit = oneSuit && (suit < 0 || suit == CardSuit(dealt[i]));
    suit = CardSuit(dealt[i]);
  }
  shape.grouping = GroupingOf(count);
  shape.suited = shape.cards >= 2 && oneSuit;
  // straights stays 0 for a repeated rank or an empty hold, so rows asking for at least one
  // straight never fit those.
  if (shape.grouping == Grouping::Distinct && shape.cards > 0)
    shape.straights = StraightsHolding(shape.ranks);
  return shape;
}

std::span<const HoldPattern> HoldPatterns() { return kPatterns; }

std::span<const PatternFamily* const> PatternFamilies() {
  // Built once, on the first call; the language makes that static initialisation thread-safe. Rows
  // are walked in order, and a broader family is added just before the first family that names it.
  static const std::vector<const PatternFamily*> families = [] {
    std::vector<const PatternFamily*> found;
    const auto add = [&](const PatternFamily* family) {
      if (std::find(found.begin(), found.end(), family) == found.end()) found.push_back(family);
    };
    for (const HoldPattern& pattern : kPatterns) {
      if (pattern.family->broader) add(pattern.family->broader);
      add(pattern.family);
    }
    return found;
  }();
  return families;
}

// A shape is fixed by its ranks, card count, grouping and suitedness (its high cards and
// straights follow from the ranks), so the first fitting row is remembered under those: the
// rows are then read once per shape, not once per hold. Threads may fill it at once: each
// writes the same answer.
PatternId PatternOf(const HoldShape& shape) {
  // Ids are stored plus one in a byte, so the row count must leave id + 1 below 0xff.
  static_assert(std::size(kPatterns) < 0xff);
  // One slot for each possible key. Static storage starts every slot at 0, which means unknown.
  static std::array<std::atomic<std::uint8_t>, 1u << 20> remembered;  // the id + 1; 0 unknown
  // 13 rank bits, the card count 0 to 5 in bits 13 to 15, the grouping 0 to 6 in bits 16 to 18,
  // and suited in bit 19. Suited queen and jack gives 0xC00 | 2 << 13 | 1 << 19 = 0x84C00.
  const unsigned key = unsigned{shape.ranks} | unsigned(shape.cards) << 13 |
                       unsigned(shape.grouping) << 16 | unsigned{shape.suited} << 19;
  std::atomic<std::uint8_t>& slot = remembered[key];
  // Relaxed order is enough: the byte is the only data shared, and a thread that reads 0 just
  // walks the rows itself.
  if (const std::uint8_t known = slot.load(std::memory_order_relaxed); known != 0)
    return static_cast<PatternId>(known - 1);
  for (std::size_t id = 0; id < std::size(kPatterns); ++id)
    if (kPatterns[id].Fits(shape)) {
      slot.store(static_cast<std::uint8_t>(id + 1), std::memory_order_relaxed);
      return static_cast<PatternId>(id);
    }
  throw std::logic_error("no hold pattern fits a hold of " + std::to_string(shape.cards));
}

// The first row with the name wins. "Other hold with a pair" names two rows, and this returns the
// high-pair one.
PatternId PatternNamed(std::string_view name) {
  for (std::size_t id = 0; id < std::size(kPatterns); ++id)
    if (kPatterns[id].name == name) return static_cast<PatternId>(id);
  throw std::invalid_argument("no hold pattern is named " + std::string(name));
}

// Unkept slots stay 0 and sort last, so each kept rank becomes a 4-bit digit from the top; ace as
// 14 still fits in 4 bits. A-K gives 0xED000 and K-Q-J gives 0xDCB00, so A-K ranks higher. K-Q, at
// 0xDC000, beats K alone, at 0xD0000.
std::uint32_t HighCardsKey(const Hand& dealt, HoldMask hold) {
  std::array<int, 5> ranks{};
  std::size_t kept = 0;
  for (std::size_t i = 0; i < dealt.size(); ++i)
    if (Keeps(hold, i)) {
      const int rank = CardRank(dealt[i]);
      ranks[kept++] = rank == kAce ? 14 : rank;
    }
  std::sort(ranks.begin(), ranks.end(), std::greater<>());
  std::uint32_t key = 0;
  for (int rank : ranks) key = key << 4 | static_cast<std::uint32_t>(rank);
  return key;
}

std::array<Penalties, kHandSize> PenaltyCards(const Hand& dealt, HoldMask hold) {
  std::array<Penalties, kHandSize> penalties{};
  const HoldShape shape = ShapeOf(dealt, hold);
  // Nothing kept means no penalties.
  if (shape.cards == 0) return penalties;
  // suit ends as the last kept card's suit. It is only used when every kept card shares that suit.
  int suit = 0;
  for (std::size_t i = 0; i < dealt.size(); ++i)
    if (Keeps(hold, i)) suit = CardSuit(dealt[i]);
  // A single kept card counts as one suit here, though ShapeOf does not call it suited: when one
  // ace is kept, a discarded card of its suit is a flush penalty.
  const bool oneSuit = shape.cards == 1 || shape.suited;
  for (std::size_t i = 0; i < dealt.size(); ++i) {
    if (Keeps(hold, i)) continue;
    if (oneSuit && CardSuit(dealt[i]) == suit) penalties[i] |= kFlushPenalty;
    const RankBits rank = RankBit(CardRank(dealt[i]));
    // Only a hold that fits a straight can lose one, and a discarded rank that is already kept
    // adds nothing. Keeping 5-6-7-8, a discarded 9 makes {5..9}, which fits 5-9, so it is a
    // penalty. A discarded king is not, since no straight holds both 5 and king.
    if (shape.straights > 0 && (shape.ranks & rank) == 0 &&
        StraightsHolding(static_cast<RankBits>(shape.ranks | rank)) > 0)
      penalties[i] |= kStraightPenalty;
  }
  return penalties;
}

Penalties PenaltiesOf(const Hand& dealt, HoldMask hold) {
  Penalties all = 0;
  // The OR of every card's bits, so the result is 0 to 3.
  for (const Penalties card : PenaltyCards(dealt, hold)) all |= card;
  return all;
}

std::string_view PenaltyText(Penalties penalties) {
  constexpr std::string_view kWords[kPenaltyKinds] = {
      "", "a discarded card is of its suit", "a discarded card would fit its straight",
      "a discarded card is of its suit and one would fit its straight"};
  // Indexed by the bits: 1 is flush, 2 is straight, 3 is both. penalties must be below
  // kPenaltyKinds.
  return kWords[penalties];
}

std::string_view TieRuleText(TieRule rule) {
  return rule == TieRule::Higher ? "of two, keep the higher cards"
                                 : "of two, keep the lower cards";
}
