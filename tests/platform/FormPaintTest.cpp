#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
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

// A control over the whole client area above a navy box: where the topmost control covering
// an area paints all of it, the form starts painting there; through any other, what lies
// beneath shows. Each case is checked on a screen made anew (black in the window's own pixels),
// so that a control wrongly taken for opaque leaves black or the last case's pixels.
TEST_P(FormPaintTest, ControlsShowWhatLiesBeneathThemUnlessTheyPaintTheirWholeArea) {
  constexpr TColor kGreen = RGB(0, 255, 0);
  const Rect all{0, 0, kClientSize.width, kClientSize.height};
  struct Case {
    std::string name;
    std::function<TControl&()> add;
    std::function<void(Surface&)> paint;  // what it shows over the form colour and navy box
  };
  const auto image = [&](bool stretch, TBitmap picture) -> TControl& {
    TImage& added = Add<TImage>("Image", all);
    added.SetStretch(stretch);
    added.SetPicture(std::move(picture));
    return added;
  };
  const auto shape = [&](TBrush brush, TPen pen) -> TControl& {
    TShape& added = Add<TShape>("Shape", all);
    added.SetBrush(brush);
    added.SetPen(pen);
    return added;
  };
  const auto label = [&](bool transparent) -> TControl& {
    TLabel& added = Add<TLabel>("Label", all);
    added.SetAutoSize(false);
    added.SetColor(clAqua);
    added.SetTransparent(transparent);
    return added;
  };
  const std::vector<Case> cases{
      {"opaque label", [&]() -> TControl& { return label(false); }, [&](Surface& s) { s.Fill(all, clAqua); }},
      {"transparent label", [&]() -> TControl& { return label(true); }, [](Surface&) {}},
      {"stretched picture", [&]() -> TControl& { return image(true, TBitmap(Surface(4, 4, kGreen))); },
       [&](Surface& s) { s.Fill(all, kGreen); }},
      {"picture smaller than the image", [&]() -> TControl& { return image(false, TBitmap(Surface(8, 8, kGreen))); },
       [](Surface& s) { s.Fill({0, 0, 8, 8}, kGreen); }},
      {"image without a picture", [&]() -> TControl& { return image(true, TBitmap()); }, [](Surface&) {}},
      {"shape filled", [&]() -> TControl& { return shape(TBrush{clYellow, TBrushStyle::Solid}, TPen{clRed, TPenStyle::Clear}); },
       [&](Surface& s) { s.Fill(all, clYellow); }},
      {"shape outlined only",
       [&]() -> TControl& { return shape(TBrush{clYellow, TBrushStyle::Clear}, TPen{clRed, TPenStyle::Solid}); },
       [&](Surface& s) {
         const Surface inside = s;
         s.Fill(all, clRed);
         s.CopyFrom(inside, {1, 1, all.width - 2, all.height - 2}, {1, 1});
       }},
  };
  Add<TBox>("Beneath", {5, 5, 10, 10});
  ShowForm();
  for (const Case& c : cases) {
    TControl& control = c.add();
    // A box above the covering control is painted over it.
    TBox& above = Add<TBox>("Above", {20, 10, 8, 8}, clRed);
    backend.Resize(kClientSize);
    Run();
    Surface expected = Expected(kClientSize, kFormColor);
    c.paint(expected);
    expected.Fill({20, 10, 8, 8}, clRed);
    EXPECT_EQ(Screen(), expected) << c.name;
    // Hidden, it covers nothing.
    control.SetVisible(false);
    above.SetVisible(false);
    EXPECT_EQ(Screen(), Expected(kClientSize, kFormColor)) << c.name << ", hidden";
  }
}

INSTANTIATE_TEST_SUITE_P(LentOrOwnFrame, FormPaintTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& lent) {
                           return lent.param ? "IntoTheWindowsPixels" : "IntoAFrameOfItsOwn";
                         });

}  // namespace
