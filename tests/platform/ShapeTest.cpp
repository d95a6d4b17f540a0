/*
 * Paints a TShape on a shown headless form for three brush and pen style pairs. Each case compares
 * the whole screen with a surface built by hand: the form colour everywhere, the bounds in the
 * outline colour, then the inner rectangle in the fill colour.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/Shape.h"
#include "support/HeadlessFormTest.h"

namespace {

constexpr Rect kBounds{2, 3, 6, 5};
// One pixel in from each side of kBounds: 2+1 and 3+1, with width and height each two less (6-2
// and 5-2), leaving a one-pixel ring for the outline.
constexpr Rect kInside{3, 4, 4, 3};

struct ShapeCase {
  const char* name;
  TBrushStyle brush;
  TPenStyle pen;
  TColor outline;  // what shows on the rectangle's edge
  TColor inside;
  friend void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }
};

class ShapeTest : public HeadlessFormTest<>, public testing::WithParamInterface<ShapeCase> {
 protected:
  ShapeTest() { ShowForm(); }
};

TEST_P(ShapeTest, PaintsOutlineAndFillWithinItsBounds) {
  const ShapeCase& c = GetParam();
  TShape& shape = form.Add<TShape>("Shape1");
  shape.SetBounds(kBounds);
  shape.SetBrush({clRed, c.brush});
  shape.SetPen({clBlack, c.pen});

  Surface expected(kClientSize.width, kClientSize.height, kFormColor);
  expected.Fill(kBounds, c.outline);
  expected.Fill(kInside, c.inside);
  EXPECT_EQ(Screen(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    BrushAndPenStyles, ShapeTest,
    testing::Values(
        ShapeCase{"RedFillBlackOutline", TBrushStyle::Solid, TPenStyle::Solid, clBlack, clRed},
        ShapeCase{"ClearBrush", TBrushStyle::Clear, TPenStyle::Solid, clBlack, kFormColor},
        ShapeCase{"ClearPen", TBrushStyle::Solid, TPenStyle::Clear, clRed, clRed}),
    [](const testing::TestParamInfo<ShapeCase>& param) { return std::string(param.param.name); });

}  // namespace
