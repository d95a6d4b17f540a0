/*
 * Finds the game's return when the engine's best hold is played on every deal. Each worker sums
 * the best holds of whole suit classes, weighted by the deals each class stands for, into exact
 * integer numerators over one denominator. AnalyseGame turns those into probabilities, the
 * expected payout, its variance and the royal cycle. Because the sums are integers, the result
 * does not depend on the thread count or on the order the classes are taken in.
 */
#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "strategy/Combinations.h"
#include "strategy/Strategy.h"
#include "strategy/SuitClasses.h"
#include "strategy/Workers.h"

namespace {

// Numerators over C(52, 5) * kDrawsMultiple: the deals ending in each hand kind, the payout and
// the squared payout, summed over all deals.
struct Sums {
  std::array<std::int64_t, kHandKindCount> finals{};
  WideInt payout = 0;
  WideInt square = 0;

  void Add(const HoldValue& best, std::int64_t weight, const Pays& pays) {
    // best.finals counts the hold's draws ending in each kind out of best.draws. Scaling by
    // kDrawsMultiple / best.draws, which is exact because it is a multiple, puts every hold over
    // one denominator, and the weight adds the class's deals.
    const std::int64_t scale = weight * (kDrawsMultiple / best.draws);
    for (std::size_t rung = 0; rung < kHandKindCount; ++rung) {
      finals[rung] += scale * best.finals[rung];
      // Each kind's count times its pay squared: the numerator of the mean square that the
      // variance needs.
      square += WideInt{scale} * best.finals[rung] * pays[rung] * pays[rung];
    }
    payout += WideInt{scale} * best.totalPayout;
  }

  // Merges one worker's sums.
  void Add(const Sums& other) {
    for (std::size_t rung = 0; rung < kHandKindCount; ++rung) finals[rung] += other.finals[rung];
    payout += other.payout;
    square += other.square;
  }
};

// Each thread takes the classes of the next lowest card still to do, the largest share first.
Sums SumBestHolds(const StrategyEngine& engine, int threads) {
  std::atomic<int> nextFirst{1};
  // One Sums per worker index, so workers add without locks; the slots are summed after RunWorkers
  // returns.
  std::vector<Sums> partial(static_cast<std::size_t>(WorkerCount(threads)));
  RunWorkers(threads, [&](int worker) {
    Sums& sums = partial[static_cast<std::size_t>(worker)];
    // The atomic counter hands each first card to exactly one worker; a worker stops once it draws
    // past kLastSuitClassFirstCard.
    for (int first; (first = nextFirst++) <= kLastSuitClassFirstCard;)
      ForEachSuitClassFrom(static_cast<cdCardDeck>(first), [&](const SuitClass& suitClass) {
        sums.Add(engine.BestHold(suitClass.deal), suitClass.size, engine.PayScale());
      });
  });

  Sums total;
  for (const Sums& sums : partial) total.Add(sums);
  return total;
}

// Divides in long double and rounds to double only once, at the end.
double Ratio(WideInt numerator, std::int64_t denominator) {
  return static_cast<double>(static_cast<long double>(numerator) /
                             static_cast<long double>(denominator));
}

}  // namespace

GameReturn AnalyseGame(const StrategyEngine& engine, std::int64_t bet, int threads) {
  // returnRate divides by the bet, so a zero or negative bet is refused before any work.
  if (bet <= 0) throw std::invalid_argument("the bet must be positive");
  const Sums sums = SumBestHolds(engine, threads);

  GameReturn game;
  game.denominator = Choose(kDeckSize, kHandSize) * kDrawsMultiple;
  game.finalNumerator = sums.finals;
  game.payoutNumerator = sums.payout;
  game.squareNumerator = sums.square;
  for (std::size_t rung = 0; rung < kHandKindCount; ++rung)
    game.finalProbability[rung] = Ratio(sums.finals[rung], game.denominator);
  game.expectedPayout = Ratio(sums.payout, game.denominator);
  game.returnRate = game.expectedPayout / static_cast<double>(bet);
  // The variance is the mean square minus the squared mean, kept in long double through the
  // subtraction.
  const long double mean = static_cast<long double>(sums.payout) / game.denominator;
  const long double meanSquare = static_cast<long double>(sums.square) / game.denominator;
  game.variance = static_cast<double>(meanSquare - mean * mean);
  game.standardDeviation = std::sqrt(game.variance);
  const double royal = game.finalProbability[static_cast<std::size_t>(HandKind::RoyalFlush)];
  // The average number of deals per royal flush; 0 when no deal ends in one.
  game.royalCycle = royal > 0 ? 1 / royal : 0;
  return game;
}
