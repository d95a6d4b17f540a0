// The timer's rules over the virtual clock.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/HeadlessFormTest.h"
#include "platform/Button.h"
#include "platform/Timer.h"

namespace {

using Times = std::vector<int>;

// Shares one form and one timer across each test; every tick's virtual time in milliseconds is
// appended to ticks, so a case is judged by the list of times alone.
class TimerTest : public HeadlessFormTest<> {
 protected:
  void SetUp() override {
    // The interval is set before the form is shown, so every test starts from a 100 ms period.
    timer.SetInterval(Milliseconds{100});
    timer.onTimer = [this](TComponent&) { ticks.push_back(static_cast<int>(application.Now().count())); };
    form.Show();
  }

  // Turns an absolute virtual time into a run length from now: at Now 250, RunUntil(600) processes
  // 350 ms.
  void RunUntil(int time) { application.ProcessFor(Milliseconds{time} - application.Now()); }

  // Initialised at construction from the base's form, before SetUp configures it.
  TTimer& timer = form.Add<TTimer>("Timer1");
  Times ticks;
};

TEST_F(TimerTest, Rules) {
  struct Step {
    int at;
    std::function<void(TTimer&)> change;
  };
  // Both factories capture their argument by value, so the returned actions outlive the factory
  // call.
  auto enable = [](bool on) { return [on](TTimer& t) { t.SetEnabled(on); }; };
  auto interval = [](int ms) { return [ms](TTimer& t) { t.SetInterval(Milliseconds{ms}); }; };
  const struct {
    const char* rule;
    std::vector<Step> steps;
    Times expected;  // tick times up to 600
  } cases[] = {
      {"enabling: the first tick one interval later", {{30, enable(true)}}, {130, 230, 330, 430, 530}},
      {"disabling stops at once", {{0, enable(true)}, {250, enable(false)}}, {100, 200}},
      {"enabling again starts a fresh period", {{0, enable(true)}, {150, enable(false)}, {170, enable(true)}},
       {100, 270, 370, 470, 570}},
      {"a new interval while enabled restarts the period", {{0, enable(true)}, {150, interval(200)}},
       {100, 350, 550}},
      {"the same interval changes nothing", {{0, enable(true)}, {150, interval(100)}}, {100, 200, 300, 400, 500, 600}},
      {"enabling an enabled timer changes nothing", {{0, enable(true)}, {150, enable(true)}},
       {100, 200, 300, 400, 500, 600}},
      {"a new interval while disabled is only stored", {{20, interval(250)}, {100, enable(true)}}, {350, 600}},
  };
  // The virtual clock is never rewound, so each case disables and resets the timer and measures
  // its ticks from its own start. For example, enabling at 0 ticks at 100; a 200 ms interval set
  // at 150 restarts the period, so ticks follow at 350 and 550.
  for (const auto& c : cases) {
    timer.SetEnabled(false);
    timer.SetInterval(Milliseconds{100});
    ticks.clear();
    const int start = static_cast<int>(application.Now().count());
    for (const Step& step : c.steps) {
      RunUntil(start + step.at);
      step.change(timer);
    }
    // A tick due exactly at 600 is still counted, as the expected lists show.
    RunUntil(start + 600);
    Times relative;
    for (int t : ticks) relative.push_back(t - start);
    EXPECT_EQ(relative, c.expected) << c.rule;
  }
}

TEST_F(TimerTest, NoTickInsideAHandlerThatBlocksAndNoBurstAfterIt) {
  auto& button = Add<TButton>("Slow", {0, 0, 50, 20});
  bool inHandler = false;
  bool tickedInHandler = false;
  button.onClick = [&](TComponent&) {
    inHandler = true;
    // The sleep advances the virtual clock by 350 ms while no events are processed.
    backend.Sleep(Milliseconds{350});
    inHandler = false;
  };
  timer.onTimer = [&](TComponent&) {
    tickedInHandler = tickedInHandler || inHandler;
    ticks.push_back(static_cast<int>(application.Now().count()));
  };
  timer.SetEnabled(true);
  backend.Click({10, 10});
  RunUntil(500);
  EXPECT_FALSE(tickedInHandler);
  // Overdue since 100, the tick comes once right after the handler; the period starts anew.
  EXPECT_EQ(ticks, (Times{350, 450}));
}

}  // namespace
