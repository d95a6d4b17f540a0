#include <gtest/gtest.h>

#include <stdexcept>

#include "strategy/SubsetCounts.h"

namespace {

TEST(RungOfPayout, FindsTheRungThatPaysItAndRefusesAnyOtherPayout) {
  for (const PayTableRow& row : PayTable) EXPECT_EQ(RungOfPayout(row.payout), row.kind) << row.payout;
  for (const int payout : {-5, 1, 7, 3001}) EXPECT_THROW(RungOfPayout(payout), std::invalid_argument) << payout;
}

// The empty set is in every hand: its counts are the hands of each rung among all 2,598,960.
TEST(SubsetCounts, TheEmptySetCountsEveryHandOfEachRung) {
  const RungCounts expected = {4, 36, 624, 3'744, 5'108, 10'200, 54'912, 123'552, 337'920};
  EXPECT_EQ(SubsetCounts(1).Of(0, 0), expected);
}

// The threads' partial counts add up to those of one thread, for every set of every size.
TEST(SubsetCounts, AreTheSameOnOneThreadOrTwo) {
  const SubsetCounts one(1);
  const SubsetCounts two(2);
  for (int size = 0; size < kHandSize; ++size)
    for (std::int64_t rank = 0; rank < Choose(kDeckSize, size); ++rank)
      ASSERT_EQ(one.Of(size, rank), two.Of(size, rank)) << size << " cards, rank " << rank;
}

}  // namespace
