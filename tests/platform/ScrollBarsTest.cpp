// The form's own scroll bars: when they show, and how they move the controls.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/HeadlessFormTest.h"
#include "platform/Button.h"

namespace {

using Strings = std::vector<std::string>;
constexpr int kBar = TFormScrollBar::kThickness;

// The extent of the game window: the right-most control ends at 777, the lowest at 601.
class ScrollBarsTest : public HeadlessFormTest<> {
 protected:
  void SetUp() override {
    background = &Add<TBox>("Background", {}, clBlue);
    background->SetAlign(TAlign::Client);
    Add<TButton>("Mail", {717, 584, 60, 16});
    Add<TButton>("Maker", {12, 580, 125, 21});
    Add<TBox>("FarAway", {900, 900, 10, 10}).SetVisible(false);  // hidden: no extent
    form.SetClientSize({813, 607});
    form.Show();
  }

  void ResizeTo(Size client) {
    backend.Resize(client);
    Run();
  }

  void Wheel(int steps, Point position = {}) {
    backend.Wheel(steps, position);
    Run();
  }

  TBox* background = nullptr;
};

TEST_F(ScrollBarsTest, BarsShowBelowTheExtentOfTheVisibleControls) {
  const struct {
    Size client;
    bool horizontal;
    bool vertical;
  } cases[] = {
      {{813, 607}, false, false}, {{777, 601}, false, false}, {{776, 700}, true, false},
      {{900, 600}, false, true},  {{800, 601}, false, false}, {{776, 601}, true, true},  // each bar takes room from the other
      {{790, 590}, true, true},   {{400, 300}, true, true},   {{813, 607}, false, false},
  };
  for (const auto& c : cases) {
    ResizeTo(c.client);
    const std::string at = std::to_string(c.client.width) + "x" + std::to_string(c.client.height);
    EXPECT_EQ(form.ScrollBars().Horizontal().Visible(), c.horizontal) << at;
    EXPECT_EQ(form.ScrollBars().Vertical().Visible(), c.vertical) << at;
    const Rect view{0, 0, c.client.width - (c.vertical ? kBar : 0), c.client.height - (c.horizontal ? kBar : 0)};
    EXPECT_EQ(form.ViewRect(), view) << at;
    EXPECT_EQ(background->BoundsRect(), view) << "the client-aligned control fills the view at " << at;
  }
}

TEST_F(ScrollBarsTest, ScrollingMovesWhereControlsAreHitButNotClientAlignedOnes) {
  ResizeTo({700, 500});  // view 683 x 483; the vertical range left is 601 - 483 = 118
  backend.Click({30, 470});
  Run();
  EXPECT_EQ(log, Strings{"Background"});

  log.clear();
  Wheel(-10);  // down, as far as it goes
  EXPECT_EQ(form.ScrollOffset(), (Point{0, 118}));
  backend.Click({30, 470});  // Maker now shows at 12, 462
  backend.Click({30, 30});
  Run();
  EXPECT_EQ(log, (Strings{"Maker", "Background"}));
  EXPECT_EQ(form.ShownBounds(*background), form.ViewRect());
}

TEST_F(ScrollBarsTest, ArrowsTrackAndThumbScroll) {
  ResizeTo({700, 500});
  const TFormScrollBar& bar = form.ScrollBars().Vertical();
  const Rect b = bar.Bounds();
  const Point down{b.left + 8, b.Bottom() - 8};
  backend.Click(down);
  Run();
  EXPECT_EQ(bar.Position(), TFormScrollBar::kLine);
  backend.Click({b.left + 8, b.top + 8});
  Run();
  EXPECT_EQ(bar.Position(), 0);
  backend.Click({b.left + 8, b.Bottom() - 30});  // the track below the thumb: a page, clamped
  Run();
  EXPECT_EQ(bar.Position(), 118);
  backend.Click({b.left + 8, b.top + 30});  // above the thumb
  Run();
  EXPECT_EQ(bar.Position(), 0);

  // Drag the thumb from its top to the end of the track and back.
  Mouse(Event::Kind::MouseDown, {b.left + 8, b.top + kBar + 1});
  Mouse(Event::Kind::MouseMove, {b.left + 8, b.Bottom()});
  Run();
  EXPECT_EQ(bar.Position(), 118);
  Mouse(Event::Kind::MouseMove, {b.left + 8, b.top});
  Mouse(Event::Kind::MouseUp, {b.left + 8, b.top});
  Run();
  EXPECT_EQ(bar.Position(), 0);
  EXPECT_TRUE(log.empty()) << "presses on the bars reach no control";

  // A right click while the thumb is held leaves it held: the drag goes on.
  Mouse(Event::Kind::MouseDown, {b.left + 8, b.top + kBar + 1});
  Mouse(Event::Kind::MouseDown, {300, 300}, MouseButton::Right);
  Mouse(Event::Kind::MouseUp, {300, 300}, MouseButton::Right);
  Mouse(Event::Kind::MouseMove, {b.left + 8, b.Bottom()});
  Run();
  EXPECT_EQ(bar.Position(), 118);
  Mouse(Event::Kind::MouseUp, {b.left + 8, b.Bottom()});
  Mouse(Event::Kind::MouseMove, {b.left + 8, b.top});
  Run();
  EXPECT_EQ(bar.Position(), 118) << "released by the left button";
  EXPECT_TRUE(log.empty());
}

TEST_F(ScrollBarsTest, PointerOverABarReachesNoControlBelowIt) {
  auto& panel = Add<TBox>("Panel", {0, 0, 777, 601});
  ResizeTo({700, 500});
  std::vector<Point> moves;
  panel.onMouseMove = [&](TComponent&, MouseButton, Point at) { moves.push_back(at); };
  Mouse(Event::Kind::MouseMove, {300, 490});  // on the horizontal bar, over the panel
  Mouse(Event::Kind::MouseMove, {300, 300});
  Run();
  EXPECT_EQ(moves, (std::vector<Point>{{300, 300}}));
}

// The form's wheel handler sees each turn, with its notches and the pointer, before the bars;
// what it declines scrolls them.
TEST_F(ScrollBarsTest, TheWheelHandlerComesBeforeTheBars) {
  ResizeTo({700, 500});
  std::vector<std::pair<int, Point>> turns;
  bool take = true;
  form.onMouseWheel = [&](const Event& wheel) {
    turns.emplace_back(wheel.wheel, wheel.position);
    return take;
  };
  Wheel(-2, {30, 40});
  EXPECT_EQ(form.ScrollOffset(), (Point{0, 0})) << "taken by the handler";
  take = false;
  Wheel(-1, {50, 60});
  EXPECT_GT(form.ScrollOffset().y, 0) << "declined: the bars scroll";
  EXPECT_EQ(turns, (std::vector<std::pair<int, Point>>{{-2, {30, 40}}, {-1, {50, 60}}}));
}

TEST_F(ScrollBarsTest, GrowingBackScrollsHome) {
  ResizeTo({700, 500});
  Wheel(-10);
  ResizeTo({813, 607});
  EXPECT_EQ(form.ScrollOffset(), (Point{0, 0}));
  backend.Click({730, 590});
  Run();
  EXPECT_EQ(log, Strings{"Mail"});
}

TEST_F(ScrollBarsTest, ClassicLook) {
  ResizeTo({700, 500});
  const Surface& frame = form.Frame();
  const Rect h = form.ScrollBars().Horizontal().Bounds();
  const Rect v = form.ScrollBars().Vertical().Bounds();
  EXPECT_EQ(h, (Rect{0, 483, 683, kBar}));
  EXPECT_EQ(v, (Rect{683, 0, kBar, 483}));
  // Raised arrow buttons at both ends.
  EXPECT_EQ(frame.At(h.left, h.top), clBtnHighlight);
  EXPECT_EQ(frame.At(h.left + kBar - 1, h.Bottom() - 1), cl3DDkShadow);
  EXPECT_EQ(frame.At(h.Right() - kBar, h.top), clBtnHighlight);
  EXPECT_EQ(frame.At(h.left + kBar / 2, h.top + kBar / 2), clBtnText) << "arrow";
  // The track beside the thumb, and the corner between the bars.
  EXPECT_EQ(frame.At(h.Right() - kBar - 1, h.top + kBar / 2), clScrollBar);
  EXPECT_EQ(frame.At(690, 490), clBtnFace);
}

}  // namespace
