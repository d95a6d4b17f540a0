#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "strategy/SubsetCounts.h"
#include "strategy/Workers.h"

namespace {

// The empty set is in every hand: its counts are the hands of each rung among all 2,598,960.
TEST(SubsetCounts, TheEmptySetCountsEveryHandOfEachRung) {
  const RungCounts expected = {4, 36, 624, 3'744, 5'108, 10'200, 54'912, 123'552, 337'920};
  EXPECT_EQ(SubsetCounts(1).Of(0, 0), expected);
}

// The threads' partial counts add up to those of one thread, for every set of every size,
// also when more threads are asked for than are started.
TEST(SubsetCounts, AreTheSameOnAnyNumberOfThreads) {
  const SubsetCounts one(1);
  for (const int threads : {2, 3, 512}) {
    const SubsetCounts many(threads);
    for (int size = 0; size < kHandSize; ++size)
      for (std::int64_t rank = 0; rank < Choose(kDeckSize, size); ++rank)
        ASSERT_EQ(one.Of(size, rank), many.Of(size, rank))
            << threads << " threads: " << size << " cards, rank " << rank;
  }
}

// Each worker may take a table of its own, so however many cores the machine claims, no more
// than kMaxThreads of them run: the memory stays bounded.
TEST(Workers, NoMoreThanTheBoundAreStartedWhateverIsAsked) {
  const int asked[][2] = {{-3, 1}, {0, 1}, {1, 1}, {2, 2}, {kMaxThreads, kMaxThreads},
                          {32, kMaxThreads}, {1024, kMaxThreads}};
  for (const auto& [threads, expected] : asked) {
    std::atomic<int> started{0};
    RunWorkers(threads, [&](int) { ++started; });
    EXPECT_EQ(started, expected) << threads << " threads asked";
  }
  EXPECT_GE(MachineThreads(), 1);
  EXPECT_LE(MachineThreads(), kMaxThreads);
}

}  // namespace
