// The zoom of every window: its keys, its bounds, and what the windows show at it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessFormTest.h"

namespace {

class ZoomTest : public HeadlessFormTest<> {
 protected:
  ZoomTest() {
    ShowForm();
    Add<TBox>("Box", {5, 5, 10, 10});
    form.onKeyPreview = [this](const Event& key) {
      log.push_back(std::string("key ") + key.character);
      return true;
    };
    application.onZoom = [this] { log.push_back("zoom " + std::to_string(application.Zoom())); };
  }

  void Ctrl(char character, WindowId window = 0) {
    backend.PressKey(Key::Character, character, {.ctrl = true}, window);
    Run();
  }
  int Scale(const TForm& shown) const { return backend.Windows().at(shown.Window()).scale; }

  TForm& second = application.CreateForm<TForm>();
};

TEST_F(ZoomTest, CtrlPlusAndCtrlMinusInAnyWindowStepEveryWindowBetweenOneAndThree) {
  second.SetClientSize({20, 10});
  second.ShowAt({0, 0});
  const std::vector<std::pair<char, int>> steps = {{'+', 2}, {'=', 3}, {'+', 3}, {'-', 2}, {'-', 1}, {'-', 1}};
  for (const auto& [key, zoom] : steps) {
    Ctrl(key, second.Window());
    EXPECT_EQ(application.Zoom(), zoom) << key;
    EXPECT_EQ(Scale(form), zoom) << key;
    EXPECT_EQ(Scale(second), zoom) << key;
  }
  EXPECT_EQ(log, (std::vector<std::string>{"zoom 2", "zoom 3", "zoom 2", "zoom 1"}))
      << "the keys go no further, and only a change is told";
  Ctrl('+', form.Window());
  EXPECT_EQ(Scale(second), 2) << "from the first window too";
  backend.PressKey(Key::Character, '+');
  Run();
  EXPECT_EQ(application.Zoom(), 2) << "a plus without Ctrl is the form's";
}

// The window grows on the screen from its top-left corner; the form keeps its size and paints
// the whole of it again into a frame of its own, which the back end scales.
TEST_F(ZoomTest, AZoomedWindowIsLargerOnTheScreenAndShowsTheSamePixels) {
  const Surface before = Screen();
  const Rect bounds = backend.Windows().at(form.Window()).bounds;
  application.SetZoom(3);
  backend.ClearRecords();
  EXPECT_EQ(backend.Windows().at(form.Window()).bounds, (Rect{bounds.left, bounds.top, 3 * 40, 3 * 30}));
  EXPECT_EQ(form.ClientSize(), (Size{40, 30}));
  EXPECT_EQ(Screen(), before);
  ASSERT_EQ(backend.Frames().size(), 1u);
  EXPECT_EQ(backend.Frames().front().areas, (std::vector<Rect>{{0, 0, 40, 30}}));

  second.SetClientSize({20, 10});
  second.Show();
  EXPECT_EQ(Scale(second), 3) << "a window opened later opens at the zoom";
  EXPECT_EQ(backend.Windows().at(second.Window()).bounds.width, 60);
  application.SetZoom(7);
  EXPECT_EQ(application.Zoom(), 3) << "brought into range";
}

}  // namespace
