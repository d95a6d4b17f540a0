#include <gtest/gtest.h>

#include "support/HeadlessFormTest.h"

namespace {

// The form paints the same whether it paints into the window's own pixels or into a frame of
// its own that is copied at each present.
class FormPaintTest : public HeadlessFormTest<>, public testing::WithParamInterface<bool> {
 protected:
  FormPaintTest() { backend.LendWindowPixels(GetParam()); }

  // The form colour with a navy box at (5, 5, 10, 10) and a box of `second` at (20, 10, 8, 8).
  static Surface Expected(Size size, TColor second) {
    Surface expected(size.width, size.height, kFormColor);
    expected.Fill({5, 5, 10, 10}, clNavy);
    expected.Fill({20, 10, 8, 8}, second);
    return expected;
  }
};

TEST_P(FormPaintTest, APartialRepaintKeepsWhatWasPaintedAroundIt) {
  Add<TBox>("Left", {5, 5, 10, 10});
  TBox& right = Add<TBox>("Right", {20, 10, 8, 8}, clRed);
  ShowForm();
  ASSERT_EQ(Screen(), Expected(kClientSize, clRed));

  // Only the right box's area is painted again: the rest must still be on the screen.
  right.SetVisible(false);
  EXPECT_EQ(Screen(), Expected(kClientSize, kFormColor));
  EXPECT_EQ(backend.Frames().back().areas, (std::vector<Rect>{{20, 10, 8, 8}}));
}

TEST_P(FormPaintTest, AResizeRepaintsTheWholeWindowEvenBackToTheSameSize) {
  Add<TBox>("Left", {5, 5, 10, 10});
  Add<TBox>("Right", {20, 10, 8, 8}, clRed);
  ShowForm();
  for (const Size size : {Size{50, 40}, Size{50, 40}, kClientSize}) {
    backend.Resize(size);
    Run();
    EXPECT_EQ(Screen(), Expected(size, clRed)) << size.width << " x " << size.height;
  }
}

INSTANTIATE_TEST_SUITE_P(LentOrOwnFrame, FormPaintTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& lent) {
                           return lent.param ? "IntoTheWindowsPixels" : "IntoAFrameOfItsOwn";
                         });

}  // namespace
