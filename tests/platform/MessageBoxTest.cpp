// The modal warning box: its window, how it closes, and that it blocks its caller.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/HeadlessFormTest.h"
#include "platform/Button.h"
#include "platform/MessageBox.h"
#include "platform/Timer.h"

namespace {

using Strings = std::vector<std::string>;

constexpr const char* kText = "Busted, You have no money left to bet!";

// Each test clicks Deal, whose handler logs "before", shows the box and then logs again; "after"
// without "box open" proves ShowWarning returned only once the box had closed.
class MessageBoxTest : public HeadlessFormTest<> {
 protected:
  void SetUp() override {
    auto& deal = Add<TButton>("Deal", {10, 10, 60, 30});
    deal.onClick = [this](TComponent&) {
      log.push_back("before");
      ShowWarning(application, kText);
      log.push_back(BoxOpen() ? "after, box open" : "after");
    };
    form.Show();
    // Kept so later clicks, keys and close requests can be addressed to the form's window even
    // while the box window exists.
    mainWindow = form.Window();
  }

  // The box shown last, if any.
  const HeadlessBackend::Window* FindBox() const {
    const HeadlessBackend::Window* box = nullptr;
    for (const auto& [id, window] : backend.Windows()) {
      // Overwrites on every match, so the final "Warning" window in the backend's iteration order
      // wins; this stays null when there is none.
      if (window.title == "Warning") box = &window;
    }
    return box;
  }
  const HeadlessBackend::Window& Box() const {
    const HeadlessBackend::Window* box = FindBox();
    // Throwing fails the test with a message instead of dereferencing null.
    if (box == nullptr) throw std::logic_error("no warning box was shown");
    return *box;
  }
  // Short-circuits on null; a box that was shown and has closed still exists but reads as not
  // open.
  bool BoxOpen() const { return FindBox() != nullptr && FindBox()->open; }

  // Clicks Deal, which shows the box; `close` then queues what closes it.
  void ShowBoxThen(const std::function<void()>& close) {
    // The point 20,20 falls inside Deal, which spans x 10 to 70 and y 10 to 40.
    backend.Click({20, 20}, mainWindow);
    // Queued before Run, so the input is already waiting when the box's modal loop starts reading
    // events.
    close();
    Run();
  }

  WindowId mainWindow = 0;
};

TEST_F(MessageBoxTest, OpensASecondWindowTitledWarningCentredOnTheScreen) {
  ShowBoxThen([this] { backend.PressKey(Key::Return); });
  const HeadlessBackend::Window& box = Box();
  EXPECT_NE(box.id, mainWindow);
  const Rect& bounds = box.bounds;
  // Centring on a 1280 by 1024 screen: a box 400 wide would sit at left 440.
  EXPECT_EQ(bounds.left, (1280 - bounds.width) / 2);
  EXPECT_EQ(bounds.top, (1024 - bounds.height) / 2);
}

TEST_F(MessageBoxTest, KeysOrTheFrameCloseItAndOnlyThenTheCallerGoesOn) {
  const struct {
    const char* how;
    Key key;
  } cases[] = {{"Enter", Key::Return}, {"Esc", Key::Escape}, {"Space", Key::Space}};
  for (const auto& c : cases) {
    log.clear();
    ShowBoxThen([&] { backend.PressKey(c.key); });
    EXPECT_EQ(log, (Strings{"before", "after"})) << c.how;
  }
  log.clear();
  // The close request names no window, and closing the box must not end the application.
  ShowBoxThen([this] { backend.RequestClose(); });
  EXPECT_EQ(log, (Strings{"before", "after"})) << "frame";
  EXPECT_FALSE(application.Terminated());
}

TEST_F(MessageBoxTest, OtherKeysAndClicksBesideTheButtonLeaveItOpen) {
  auto& timer = form.Add<TTimer>("Watch");
  timer.SetInterval(Milliseconds{10});
  std::vector<bool> openAtTicks;
  timer.onTimer = [&](TComponent&) {
    // Tick one sees the box open and sends input that must not close it; tick two still sees it
    // open and presses Return; a later tick sees it closed.
    openAtTicks.push_back(BoxOpen());
    if (openAtTicks.size() == 1) {
      backend.PressKey(Key::Character, 'o');
      backend.Click({2, 2});
    } else if (openAtTicks.size() == 2) {
      backend.PressKey(Key::Return);
    }
  };
  timer.SetEnabled(true);
  ShowBoxThen([] {});
  application.ProcessFor(Milliseconds{10});  // a tick after the box closed
  // Guards the indexing below, as the timer may tick more than three times.
  ASSERT_GE(openAtTicks.size(), 3U);
  EXPECT_EQ((std::vector<bool>{openAtTicks[0], openAtTicks[1], openAtTicks[2]}),
            (std::vector<bool>{true, true, false}));
}

TEST_F(MessageBoxTest, OkButtonClosesIt) {
  // Once the box is up, click the middle of its OK button: the bottom centre, above the margin.
  auto& timer = form.Add<TTimer>("ClickOk");
  timer.SetInterval(Milliseconds{10});
  timer.onTimer = [&](TComponent&) {
    // Disabled first so the click is sent once.
    timer.SetEnabled(false);
    const Rect& box = Box().bounds;
    // The button is 23 high with a 12 margin below, so for a box 150 high it spans y 115 to 138
    // and this clicks y 127.
    backend.Click({box.width / 2, box.height - 12 - 11});
  };
  timer.SetEnabled(true);
  ShowBoxThen([] {});
  EXPECT_EQ(log, (Strings{"before", "after"}));
}

TEST_F(MessageBoxTest, InputToTheMainWindowIsIgnoredWhileItIsOpen) {
  auto& timer = form.Add<TTimer>("WhileOpen");
  timer.SetInterval(Milliseconds{10});
  timer.onTimer = [&](TComponent&) {
    timer.SetEnabled(false);
    // None of these three inputs to the main window may reach Deal or the form; only the final
    // Escape, sent without naming a window, closes the box.
    backend.Click({20, 20}, mainWindow);
    backend.PressKey(Key::Return, 0, {}, mainWindow);
    backend.RequestClose(mainWindow);
    backend.PressKey(Key::Escape);
  };
  timer.SetEnabled(true);
  ShowBoxThen([] {});
  EXPECT_EQ(log, (Strings{"before", "after"}));
  // Still showing, so the close request sent to the main window was dropped.
  EXPECT_TRUE(form.Showing());
}

TEST_F(MessageBoxTest, ShowsAWarningIconLeftOfTheTextAndAFocusedDefaultOk) {
  backend.RecordFramePixels(true);
  ShowBoxThen([this] { backend.PressKey(Key::Escape); });
  const HeadlessBackend::Frame* shown = nullptr;
  for (const auto& frame : backend.Frames()) {
    // Keeps the box's last recorded frame, its final painted state.
    if (frame.window == Box().id) shown = &frame;
  }
  ASSERT_NE(shown, nullptr);
  const Surface& pixels = shown->pixels;
  int yellow = 0;
  int blackInIcon = 0;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      if (pixels.At(x, y) == clYellow) {
        ++yellow;
        EXPECT_LT(x, 48) << "the icon lies at the left";
      }
      // Counts black only within the 32 by 32 square at 12,12 where the icon is drawn.
      if (x >= 12 && x < 44 && y >= 12 && y < 44 && pixels.At(x, y) == clBlack) ++blackInIcon;
    }
  }
  EXPECT_GT(yellow, 200);
  EXPECT_GT(blackInIcon, 40);
  // The OK button: default and focused, so framed in black, centred at the bottom.
  const Rect ok{(pixels.width - 75) / 2, pixels.height - 12 - 23, 75, 23};
  // Black at both outer corners is the default button's frame; highlight one pixel inside and face
  // one pixel outside place that frame exactly.
  EXPECT_EQ(pixels.At(ok.left, ok.top), clBlack);
  EXPECT_EQ(pixels.At(ok.Right() - 1, ok.Bottom() - 1), clBlack);
  EXPECT_EQ(pixels.At(ok.left + 1, ok.top + 1), clBtnHighlight);
  EXPECT_EQ(pixels.At(ok.left - 1, ok.top - 1), clBtnFace);
}

TEST_F(MessageBoxTest, IsSizedToItsText) {
  std::vector<int> widths;
  for (const char* text : {"Short", kText}) {
    // Queued before ShowWarning so the modal call returns; the closed box window can still be
    // found by FindBox and measured.
    backend.PressKey(Key::Return);
    ShowWarning(application, text);
    widths.push_back(Box().bounds.width);
  }
  EXPECT_LT(widths[0], widths[1]);
}

}  // namespace
