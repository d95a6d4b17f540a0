// The trainer's arithmetic on hand-made rankings: exact values, the judgement at the draw and
// the session's figures.
#include "app/TrainerSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <initializer_list>

namespace {

// Counts the draws of a hold keeping kept cards: the 47 unseen cards give C(47, 5 - kept), so
// keeping two gives C(47, 3) = 16,215; kept must be 0 to 5.
constexpr std::int64_t DrawsKeeping(int kept) {
  constexpr std::int64_t kDraws[] = {1'533'939, 178'365, 16'215, 1'081, 47, 1};
  return kDraws[kept];
}

// A hold whose draws end on the given rungs (the rest on Nothing), paid by the machine's table.
HoldValue Value(HoldMask hold, std::initializer_list<std::pair<HandKind, std::int64_t>> finals) {
  HoldValue value;
  value.hold = hold;
  // The held-card count is the mask's popcount, e.g. 0b00110 keeps two cards and so has 16,215
  // draws.
  value.draws = DrawsKeeping(std::popcount(static_cast<unsigned>(hold)));
  std::int64_t paying = 0;
  for (const auto& [kind, count] : finals) {
    value.finals[static_cast<std::size_t>(kind)] = count;
    // Each rung adds count times its pay-table payout, e.g. 5,000 JacksOrBetter at 5 plus 100
    // TwoPair at 10 gives 26,000.
    value.totalPayout += count * PayTableEntry(kind).payout;
    paying += count;
  }
  // Draws not given a rung count as Nothing, so the finals sum to draws.
  value.finals[static_cast<std::size_t>(HandKind::Nothing)] = value.draws - paying;
  return value;
}

// The given holds first, in order, then every other hold worth nothing.
RankedHolds Ranking(std::initializer_list<HoldValue> top) {
  RankedHolds ranked{};
  std::size_t next = 0;
  // The given holds take the first slots in the order passed, whatever their values, so the caller
  // decides which hold is ranked best.
  for (const HoldValue& value : top) ranked[next++] = value;
  for (int hold = 0; hold < kHoldCount; ++hold) {
    const auto mask = static_cast<HoldMask>(hold);
    // Masks already placed from top are skipped, so none of them is placed twice; the rest get no
    // payout.
    if (std::ranges::none_of(top, [mask](const HoldValue& v) { return v.hold == mask; })) {
      ranked[next++] = Value(mask, {});
    }
  }
  return ranked;
}

TEST(DrawRational, CountsOverAnyDrawsAddUpExactlyAndPrintRoundedHalfUp) {
  EXPECT_EQ(DrawRational::Of(1, 47).Format(2), "0.02");
  EXPECT_EQ(DrawRational::Of(100, 47).Format(4), "2.1277");
  EXPECT_EQ(DrawRational::Of(16215, 16215), DrawRational::Whole(1));
  // 1/47 + 46/47 is exactly one, however the parts would round.
  EXPECT_EQ(DrawRational::Of(1, 47) + DrawRational::Of(46, 47), DrawRational::Whole(1));
  // 7,095 units make 1/1,081 and 5 make 1/1,533,939, both being 1/7,669,695 of a whole, so the sum
  // is exactly 7,100 units.
  EXPECT_EQ((DrawRational::Of(1, 1081) + DrawRational::Of(1, 1'533'939)).Units(), 7095 + 5);
  EXPECT_THROW(DrawRational::Of(1, 48), std::invalid_argument);
  // A difference below zero prints with its sign, not as a huge unsigned number.
  EXPECT_EQ((DrawRational::Of(1, 47) - DrawRational::Of(3, 47)).Format(2), "-0.04");
  // PercentOf divides by its first argument and scales by 100: -2 / 4 gives -50.0.
  EXPECT_EQ((DrawRational::Whole(1) - DrawRational::Whole(3)).PercentOf(4, 1), "-50.0");
  // Five units below zero round to nothing, and the result shows no minus sign.
  EXPECT_EQ((DrawRational{} - DrawRational::Of(1, 1'533'939)).Format(2), "0.00");

  EXPECT_EQ(FormatQuotient(1, 8, 2), "0.13");  // 0.125: half up
  EXPECT_EQ(FormatQuotient(200, 3, 2), "66.67");
  EXPECT_EQ(FormatQuotient(0, 5, 2), "0.00");
  EXPECT_EQ(FormatQuotient(7, 1, 0), "7");
  EXPECT_EQ(DrawRational::Whole(5).PercentOf(5, 2), "100.00");
  // Ten million royal flushes on ten million hands: no overflow on the way.
  EXPECT_EQ(DrawRational::Whole(30'000'000'000).PercentOf(50'000'000, 2), "60000.00");
}

TEST(JudgeDraw, TheBestHoldOrOneWorthAsMuchIsNoMistakeAnythingElseCostsTheExactDifference) {
  const HoldValue best = Value(0b00110, {{HandKind::JacksOrBetter, 5000}, {HandKind::TwoPair, 100}});
  const HoldValue equal = Value(0b01100, {{HandKind::JacksOrBetter, 5000}, {HandKind::TwoPair, 100}});
  const HoldValue worse = Value(0b00010, {{HandKind::JacksOrBetter, 40000}});
  const RankedHolds ranked = Ranking({best, equal, worse});

  const DrawVerdict chosen = JudgeDraw(ranked, 0b00110);
  EXPECT_TRUE(chosen.ChoseBest());
  EXPECT_EQ(chosen.cost, DrawRational{});

  const DrawVerdict tie = JudgeDraw(ranked, 0b01100);
  EXPECT_TRUE(tie.ChoseBest()) << "a hold worth as much as the best is not a mistake";
  // The verdict's best is still the first-ranked hold, not the equal one chosen.
  EXPECT_EQ(tie.best.hold, 0b00110);

  const DrawVerdict mistake = JudgeDraw(ranked, 0b00010);
  EXPECT_FALSE(mistake.ChoseBest());
  EXPECT_EQ(mistake.chosen.hold, 0b00010);
  // (5000 * 5 + 100 * 10) / 16215 - 40000 * 5 / 178365
  EXPECT_EQ(mistake.cost, DrawRational::Of(26000, 16215) - DrawRational::Of(200000, 178365));
  // 26,000 / 16,215 is about 1.6035 and 200,000 / 178,365 about 1.1213, a difference of 0.4822.
  EXPECT_EQ(mistake.cost.Format(2), "0.48");

  // Keeping all five is not among the given holds, so Ranking values it at zero and the cost is
  // the whole best value.
  const DrawVerdict nothing = JudgeDraw(ranked, 0b11111);
  EXPECT_EQ(nothing.cost, DrawRational::Of(26000, 16215));
}

TEST(TrainerSession, FiguresAfterAScriptedSequenceOfHands) {
  // A pat flush keeps five cards and so has one draw, paying 25.
  const HoldValue pat = Value(0b11111, {{HandKind::Flush, 1}});
  const HoldValue pair = Value(0b00011, {{HandKind::JacksOrBetter, 11'000}, {HandKind::TwoPair, 2'000},
                                         {HandKind::ThreeOfAKind, 1'000}});
  const HoldValue single = Value(0b00001, {{HandKind::JacksOrBetter, 30'000}});

  TrainerSession session;
  const Hand dealt{1, 2, 3, 4, 5};
  session.Record(dealt, Ranking({pat, single}), 0b11111, HandKind::Flush);    // held the dealt flush
  // TwoPair pays 10 here, so the won credits reach 25 + 10 + 0 = 35.
  session.Record(dealt, Ranking({pair, single}), 0b00001, HandKind::TwoPair);  // kept one card of the pair, made two pair
  // The best hold that draws Nothing still counts among BestHolds, not as a mistake.
  session.Record(dealt, Ranking({pair, single}), 0b00011, HandKind::Nothing);  // kept the pair, drew nothing

  EXPECT_EQ(session.Hands(), 3);
  EXPECT_EQ(session.CreditsBet(), 15);
  EXPECT_EQ(session.CreditsWon(), 35);
  const DrawRational pairValue = DrawRational::Of(11'000 * 5 + 2'000 * 10 + 1'000 * 15, 16215);
  const DrawRational singleValue = DrawRational::Of(30'000 * 5, 178365);
  // Expected sums the value of the hold chosen in each hand; Perfect, below, sums the value of
  // each hand's best hold.
  EXPECT_EQ(session.ExpectedWon(), DrawRational::Whole(25) + singleValue + pairValue);
  EXPECT_EQ(session.PerfectWon(), DrawRational::Whole(25) + pairValue + pairValue);
  EXPECT_EQ(session.Mistakes(), 1);
  EXPECT_EQ(session.BestHolds(), 2);
  ASSERT_EQ(session.MistakesMade().size(), 1u);
  EXPECT_EQ(session.MistakesMade()[0].chosen, 0b00001);
  EXPECT_EQ(session.MistakeCost(), pairValue - singleValue);
  // 90,000 / 16,215 is about 5.5504 and 150,000 / 178,365 about 0.8410, leaving 4.7095.
  EXPECT_EQ(session.MistakeCost().Format(2), "4.71");

  EXPECT_EQ(session.Hits(HandKind::Flush), 1);
  EXPECT_EQ(session.Hits(HandKind::TwoPair), 1);
  EXPECT_EQ(session.Hits(HandKind::Nothing), 1);
  EXPECT_EQ(session.Hits(HandKind::JacksOrBetter), 0);
  // Expected hits add each chosen hold's finals over its draws: the pat flush's one draw makes
  // exactly one.
  EXPECT_EQ(session.ExpectedHits(HandKind::Flush), DrawRational::Whole(1));
  EXPECT_EQ(session.ExpectedHits(HandKind::JacksOrBetter),
            DrawRational::Of(30'000, 178365) + DrawRational::Of(11'000, 16215));
  EXPECT_EQ(session.ExpectedHits(HandKind::TwoPair), DrawRational::Of(2'000, 16215));
  EXPECT_EQ(session.ExpectedHits(HandKind::RoyalFlush), DrawRational{});
}

}  // namespace
