// How the form routes mouse presses and keys to its controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessFormTest.h"
#include "platform/Button.h"
#include "platform/Timer.h"
#include "platform/WinControl.h"

namespace {

using Strings = std::vector<std::string>;

// A focusable control that uses no keys, so Enter falls through to the default button.
class TPanel : public TWinControl {
 public:
  using TWinControl::TWinControl;
  void Paint(TCanvas&) override {}
};

// Under spans (0,0)-(100,100) and Over spans (50,50)-(150,150), so Over overlaps both Under and
// the Button at (120,120)-(170,170). Hidden and Disabled lie inside Under's area, so clicks there
// test what is passed over.
class ClickRoutingTest : public HeadlessFormTest<> {
 protected:
  void SetUp() override {
    // Created in this order on purpose: the button before the graphic control it lies above.
    Add<TBox>("Under", {0, 0, 100, 100});
    Add<TButton>("Button", {120, 120, 50, 50});
    Add<TBox>("Over", {50, 50, 100, 100});
    Add<TBox>("Hidden", {0, 0, 30, 30}).SetVisible(false);
    Add<TButton>("Disabled", {60, 0, 30, 30}).SetEnabled(false);
    form.Show();
  }
};

TEST_F(ClickRoutingTest, ClickGoesToTheTopmostVisibleEnabledControl) {
  const struct {
    Point at;
    const char* expected;
  } cases[] = {
      {{10, 10}, "Under"},    // the hidden box above is passed over
      {{70, 10}, "Under"},    // the disabled button above is passed over
      {{70, 70}, "Over"},     // the later graphic control lies above the earlier one
      {{130, 130}, "Button"}, // buttons lie above graphic controls created after them
      {{140, 60}, "Over"},
  };
  for (const auto& c : cases) {
    log.clear();
    // Waiting out the double-click interval keeps each case's click from pairing with the previous
    // case's click into a double click, which would log an extra entry.
    OutwaitDoubleClick();
    backend.Click(c.at);
    Run();
    EXPECT_EQ(log, Strings{c.expected}) << "at " << c.at.x << "," << c.at.y;
  }
}

// (300,300) lies outside every control. Besides logging no click, the press must leave the focus
// where it was, which is why ActiveControl is read first.
TEST_F(ClickRoutingTest, ClickOnNothingDoesNothing) {
  TWinControl* focused = form.ActiveControl();
  backend.Click({300, 300});
  Run();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(form.ActiveControl(), focused);
}

TEST_F(ClickRoutingTest, PressThenReleaseOutsideIsNoClick) {
  // Each press lands on a control, first the Button and then Under, and the release happens at
  // (300,300). Neither a windowed button nor a graphic box may be clicked this way. All events are
  // queued before a single Run.
  for (const Point press : {Point{130, 130}, Point{10, 10}}) {
    Mouse(Event::Kind::MouseDown, press);
    Mouse(Event::Kind::MouseMove, {300, 300});
    Mouse(Event::Kind::MouseUp, {300, 300});
  }
  Run();
  EXPECT_TRUE(log.empty());
}

TEST_F(ClickRoutingTest, ReleaseOverAnotherControlClicksNeither) {
  // The press is on Button and the release on Under. The release must click neither the pressed
  // control nor the one beneath the pointer.
  Mouse(Event::Kind::MouseDown, {130, 130});
  Mouse(Event::Kind::MouseUp, {10, 10});
  Run();
  EXPECT_TRUE(log.empty());
}

// Controls replaced while the mouse holds one of them: the release goes to none, the new
// controls take clicks and the focus, and the form's timers-and-such stay.
TEST_F(ClickRoutingTest, ReplacedControlsLeaveNothingOfTheOldOnesBehind) {
  // The timer is added with form.Add directly, so it has no bounds or click handler. It is the
  // component the test expects to survive the replacement.
  form.Add<TTimer>("Kept");
  Mouse(Event::Kind::MouseDown, {130, 130});
  // Running first means the press has been handled, so the old Button holds the mouse at the
  // moment it is removed.
  Run();
  // The new button takes the old Button's bounds, so a later press at (130,130) can reach only
  // New.
  form.ReplaceControls([this] { Add<TButton>("New", {120, 120, 50, 50}); });
  EXPECT_EQ(form.FindComponent("Button"), nullptr);
  EXPECT_NE(form.FindComponent("Kept"), nullptr);
  EXPECT_EQ(form.ActiveControl(), &Named<TButton>("New"));
  // This release pairs with the press on the removed Button. If the form still kept that control,
  // the release would click it or the New button beneath.
  Mouse(Event::Kind::MouseUp, {130, 130});
  Run();
  EXPECT_TRUE(log.empty()) << "the press was on a control gone since";
  backend.Click({130, 130});
  Run();
  EXPECT_EQ(log, (Strings{"New"}));
}

// A double click on a graphic box logs one click and then one double-click event, not two clicks.
TEST_F(ClickRoutingTest, DoubleClickOnGraphicControlIsOneClickAndOneDoubleClick) {
  backend.DoubleClick({10, 10});
  Run();
  EXPECT_EQ(log, (Strings{"Under", "dbl Under"}));
}

// A button logs no double click: the second press of the pair counts as another click.
TEST_F(ClickRoutingTest, DoubleClickOnButtonIsTwoClicks) {
  backend.DoubleClick({130, 130});
  Run();
  EXPECT_EQ(log, (Strings{"Button", "Button"}));
}

// The wait between the clicks makes the second one a fresh single click, so no "dbl Under"
// appears.
TEST_F(ClickRoutingTest, SlowSecondClickIsAnotherClick) {
  backend.Click({10, 10});
  Run();
  OutwaitDoubleClick();
  backend.Click({10, 10});
  Run();
  EXPECT_EQ(log, (Strings{"Under", "Under"}));
}

TEST_F(ClickRoutingTest, ControlThatTookThePressHoldsTheMouseUntilEveryButtonIsUp) {
  using enum Event::Kind;
  constexpr MouseButton kLeft = MouseButton::Left;
  constexpr MouseButton kRight = MouseButton::Right;
  constexpr Point kButton{130, 130};
  constexpr Point kUnder{10, 10};
  struct Step {
    Event::Kind kind;
    MouseButton button;
    Point at;
  };
  // The control that took the first press keeps every later event until no button is down. In the
  // first two cases the right press on Under goes to Button, which is clicked once by the left
  // release. In the fourth, Under took the right press, so the left press and release at Button
  // click nothing. In the last, a second left press with no release in between starts a new press
  // on Button.
  const struct {
    const char* what;
    std::vector<Step> steps;
    Strings clicks;
  } cases[] = {
      {"a right press elsewhere while the left is held",
       {{MouseDown, kLeft, kButton}, {MouseDown, kRight, kUnder}, {MouseUp, kRight, kUnder},
        {MouseUp, kLeft, kButton}},
       {"Button"}},
      {"the left released first, then the right elsewhere",
       {{MouseDown, kLeft, kButton}, {MouseDown, kRight, kUnder}, {MouseUp, kLeft, kButton},
        {MouseUp, kRight, kUnder}},
       {"Button"}},
      {"a left press and release while the right is held",
       {{MouseDown, kRight, kUnder}, {MouseDown, kLeft, kUnder}, {MouseUp, kRight, kUnder},
        {MouseUp, kLeft, kUnder}},
       {"Under"}},
      {"a left press away from the control holding the mouse",
       {{MouseDown, kRight, kUnder}, {MouseDown, kLeft, kButton}, {MouseUp, kLeft, kButton},
        {MouseUp, kRight, kUnder}},
       {}},
      {"a lost release",
       {{MouseDown, kLeft, kUnder}, {MouseDown, kLeft, kButton}, {MouseUp, kLeft, kButton}},
       {"Button"}},
  };
  // Looked up once; after each case the button must not be left drawn pressed.
  const TButton& button = *form.Find<TButton>("Button");
  for (const auto& c : cases) {
    log.clear();
    OutwaitDoubleClick();
    // All steps are queued before one Run, so the form handles the whole sequence in a single
    // pass.
    for (const Step& step : c.steps) Mouse(step.kind, step.at, step.button);
    Run();
    EXPECT_EQ(log, c.clicks) << c.what;
    EXPECT_FALSE(button.Down()) << c.what << ": the button is left shown pressed";
  }
}

// The tab orders are Deal 0, Link 1, Cash 2 and Panel 3, which differ from the creation order.
// Deal is the default button; the captions give Deal the accelerator D and Cash the accelerator O,
// while Link has none. Card is a graphic box.
class FocusAndKeysTest : public HeadlessFormTest<> {
 protected:
  void SetUp() override {
    deal = &Add<TButton>("Deal", {0, 0, 60, 30});
    deal->SetCaption("&Deal");
    deal->SetDefault(true);
    deal->SetTabOrder(0);
    cash = &Add<TButton>("Cash", {70, 0, 60, 30});
    cash->SetCaption("Cash&Out");
    cash->SetTabOrder(2);
    link = &Add<TButton>("Link", {140, 0, 60, 30});
    link->SetCaption("Link");
    link->SetTabOrder(1);
    panel = &Add<TPanel>("Panel", {210, 0, 60, 30});
    panel->SetTabOrder(3);
    Add<TBox>("Card", {0, 100, 60, 80});
    form.Show();
    // Cleared after Show, so each test's expected log starts empty whatever showing the form
    // logged.
    log.clear();
  }

  // Each key is handled at once, so a test can move the focus between keys and the next key sees
  // the new focus.
  void Press(Key key, char character = 0, KeyModifiers modifiers = {}) {
    backend.PressKey(key, character, modifiers);
    Run();
  }

  TButton* deal = nullptr;
  TButton* cash = nullptr;
  TButton* link = nullptr;
  TPanel* panel = nullptr;
};

TEST_F(FocusAndKeysTest, FirstTabStopHasTheFocusWhenShown) { EXPECT_EQ(form.ActiveControl(), deal); }

// (80,10) lies inside Cash and (10,120) inside Card. Both clicks are logged, but the focus stays
// on Cash.
TEST_F(FocusAndKeysTest, ClickedButtonTakesTheFocusClickedGraphicControlDoesNot) {
  backend.Click({80, 10});
  Run();
  EXPECT_EQ(form.ActiveControl(), cash);
  backend.Click({10, 120});
  Run();
  EXPECT_EQ(form.ActiveControl(), cash);
  EXPECT_EQ(log, (Strings{"Cash", "Card"}));
}

// The first Return comes with Deal focused and presses it. Link, being a button, takes Return
// itself. The Panel uses no keys, so its Return falls through to Deal as the default button.
TEST_F(FocusAndKeysTest, EnterPressesTheFocusedButtonElseTheDefaultOne) {
  Press(Key::Return);
  link->SetFocus();
  Press(Key::Return);
  panel->SetFocus();
  Press(Key::Return);
  EXPECT_EQ(log, (Strings{"Deal", "Link", "Deal"}));
}

// Space does not fall through to the default button, so with the Panel focused it presses nothing.
TEST_F(FocusAndKeysTest, SpacePressesTheFocusedButtonOnly) {
  cash->SetFocus();
  Press(Key::Space);
  panel->SetFocus();
  Press(Key::Space);
  EXPECT_EQ(log, Strings{"Cash"});
}

TEST_F(FocusAndKeysTest, AcceleratorsWorkWithAndWithoutAltFromAnyFocus) {
  // The cases are built in the test body, after SetUp has filled the pointers. The letters are
  // lower case while the captions mark D and O, so matching ignores case. Ctrl+d and Alt+x press
  // nothing.
  const struct {
    TWinControl* focus;
    char letter;
    KeyModifiers modifiers;
    Strings expected;
  } cases[] = {
      {deal, 'd', {}, {"Deal"}},
      {link, 'd', {}, {"Deal"}},
      {panel, 'd', {.alt = true}, {"Deal"}},
      {deal, 'o', {.alt = true}, {"Cash"}},
      {cash, 'o', {}, {"Cash"}},
      {deal, 'd', {.ctrl = true}, {}},
      {deal, 'x', {.alt = true}, {}},
  };
  for (const auto& c : cases) {
    log.clear();
    c.focus->SetFocus();
    Press(Key::Character, c.letter, c.modifiers);
    EXPECT_EQ(log, c.expected) << "letter " << c.letter << " focus " << c.focus->Name();
  }
}

TEST_F(FocusAndKeysTest, AcceleratorOfHiddenOrDisabledButtonDoesNothing) {
  // Deal is shown again but disabled before the second press, so each press tests one condition on
  // its own.
  deal->SetVisible(false);
  Press(Key::Character, 'd');
  deal->SetVisible(true);
  deal->SetEnabled(false);
  Press(Key::Character, 'd');
  EXPECT_TRUE(log.empty());
}

TEST_F(FocusAndKeysTest, EscapePressesNothing) {
  // Escape is tried with the default button focused and with another button focused; it presses
  // neither.
  for (TWinControl* focus : {static_cast<TWinControl*>(deal), static_cast<TWinControl*>(cash)}) {
    focus->SetFocus();
    Press(Key::Escape);
  }
  EXPECT_TRUE(log.empty());
}

TEST_F(FocusAndKeysTest, TabFollowsTabOrderSkippingHiddenDisabledAndNonStops) {
  // The three extra buttons take tab orders among the existing ones, 1, 1 and 2, and each is ruled
  // out in a different way. The expected order is therefore SetUp's order with none of them in it.
  auto& hidden = Add<TButton>("Hidden", {0, 40, 10, 10});
  hidden.SetTabOrder(1);
  hidden.SetVisible(false);
  auto& disabled = Add<TButton>("Disabled", {0, 40, 10, 10});
  disabled.SetTabOrder(1);
  disabled.SetEnabled(false);
  auto& noStop = Add<TButton>("NoStop", {0, 40, 10, 10});
  noStop.SetTabOrder(2);
  noStop.SetTabStop(false);

  // Five calls record a full cycle of four stops plus the wrap back to the first.
  auto focusAfter = [this](KeyModifiers modifiers) {
    Press(Key::Tab, 0, modifiers);
    return form.ActiveControl()->Name();
  };
  Strings forward;
  for (int i = 0; i < 5; ++i) forward.push_back(focusAfter({}));
  EXPECT_EQ(forward, (Strings{"Link", "Cash", "Panel", "Deal", "Link"}));
  Strings backward;
  // Shift+Tab starts from Link, where the forward loop ended, and wraps from Deal back to Panel.
  for (int i = 0; i < 5; ++i) backward.push_back(focusAfter({.shift = true}));
  EXPECT_EQ(backward, (Strings{"Deal", "Panel", "Cash", "Link", "Deal"}));
  EXPECT_TRUE(log.empty());
}

TEST_F(FocusAndKeysTest, KeyPreviewSeesKeysFirstAndPassesOnWhatItDoesNotUse) {
  Strings previewed;
  // Returning true marks a key as used. Only 'd' and F2 are taken, so 'o' and Return go on to the
  // form's usual handling.
  form.onKeyPreview = [&](const Event& key) {
    previewed.push_back(std::string(1, key.character));
    return key.character == 'd' || key.key == Key::F2;
  };
  Press(Key::Character, 'd');            // the accelerator of Deal, taken by the preview
  Press(Key::F2);
  Press(Key::Character, 'o');            // not used by the preview: Cash&Out's accelerator
  Press(Key::Return);                    // not used: the focused Deal button
  // F2 and Return carry no character, so each is recorded as a one-character string holding '\0'.
  EXPECT_EQ(previewed, (Strings{"d", std::string(1, '\0'), "o", std::string(1, '\0')}));
  EXPECT_EQ(log, (Strings{"Cash", "Deal"}));
}

// A second window: placed where it is asked to be, closed by its frame, told when it closed.
class SecondWindowTest : public HeadlessFormTest<> {
 protected:
  SecondWindowTest() {
    form.SetClientSize({600, 400});
    second.SetClientSize({300, 200});
    form.Show();
  }

  TForm& second = application.CreateForm<TForm>();
};

// The position is the frame's top-left corner: a window manager's frame puts the client area
// below its title bar and right of its border.
TEST(SecondWindowPlacement, TheFrameStandsWhereAskedAndMovesWithItsWindow) {
  // The frame adds one pixel on the left, right and bottom and 21 on top. A 300x200 client
  // therefore gets a 302x222 frame, and a frame placed at (700,100) puts the client at (701,121).
  HeadlessBackend backend({1280, 1024}, {.left = 1, .top = 21, .right = 1, .bottom = 1});
  TApplication application(backend);
  TForm& main = application.CreateForm<TForm>();
  TForm& second = application.CreateForm<TForm>();
  main.SetClientSize({600, 400});
  second.SetClientSize({300, 200});
  main.Show();
  second.ShowAt({700, 100});
  EXPECT_EQ(backend.WindowPlacement(second.Window()).client, (Rect{701, 121, 300, 200}));
  EXPECT_EQ(backend.WindowPlacement(second.Window()).Frame(), (Rect{700, 100, 302, 222}));
  // Moving the frame to (10,20) takes the client to (11,41), offset by the same borders.
  backend.MoveWindow(second.Window(), {10, 20});
  EXPECT_EQ(backend.WindowPlacement(second.Window()).client, (Rect{11, 41, 300, 200}));
  EXPECT_EQ(backend.WindowPlacement(main.Window()).Frame().left, 340) << "centred, unmoved";
}

// RequestClose comes through the window's frame. It must hide only the second form, call onClose
// once with that form as sender, and leave the application running.
TEST_F(SecondWindowTest, ClosingItByItsFrameTellsTheOwnerAndLeavesTheProgramRunning) {
  int closed = 0;
  second.onClose = [&](TForm& sender) {
    EXPECT_EQ(&sender, &second);
    ++closed;
  };
  second.ShowAt({0, 0});
  backend.RequestClose(second.Window());
  Run();
  EXPECT_FALSE(second.Showing());
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(form.Showing());
  EXPECT_FALSE(application.Terminated());
}

// Keys typed into a window just before it closed still come to its form, and reach its key
// preview alone (which passes on those that belong to another window); its controls, off the
// screen, take none. The other input of a closed window is dropped.
TEST_F(SecondWindowTest, KeysTypedIntoAWindowBeforeItClosedReachItsKeyPreviewAlone) {
  std::string previewed;
  // Returning false passes every key on, yet the button on this form must never be pressed.
  second.onKeyPreview = [&](const Event& key) {
    previewed += key.character;
    return false;
  };
  int pressed = 0;
  auto& button = second.Add<TButton>("OnSecond");
  button.SetBounds({10, 10, 50, 20});
  button.SetCaption("&Apply");
  button.onClick = [&](TComponent&) { ++pressed; };
  second.ShowAt({700, 100});
  // Read before the close, so that the input queued afterwards can still be addressed to this
  // window.
  const WindowId closing = second.Window();
  backend.PressKey(Key::Character, 'b', {}, closing);
  backend.RequestClose(closing);
  backend.PressKey(Key::Character, 'a', {}, closing);
  backend.Click({20, 20}, closing);
  backend.PressKey(Key::Return, 0, {}, closing);
  Run();
  EXPECT_FALSE(second.Showing());
  // 'b', 'a' and Return (as '\0') all reach the preview, but pressed stays zero. Neither the
  // accelerator 'a', the click at (20,20) inside the button, nor Return reaches the button.
  EXPECT_EQ(previewed, std::string("ba") + '\0');
  EXPECT_EQ(pressed, 0);
}

// A request to end the program is served before the input queued ahead of it: a quit, or a
// close of the main window; a close of another window keeps its place.
TEST_F(SecondWindowTest, AQuitOrACloseOfTheMainWindowComesBeforeTheInputQueuedAheadOfIt) {
  std::string previewed;
  form.onKeyPreview = [&](const Event& key) {
    previewed += key.character;
    return true;
  };
  second.ShowAt({700, 100});
  backend.PressKey(Key::Character, 'a', {}, form.Window());
  backend.RequestClose(second.Window());
  backend.PressKey(Key::Character, 'b', {}, form.Window());
  // One step with no wait handles 'a' first. Closing a window other than the main one does not
  // jump ahead of input queued before it.
  application.ProcessOne(Milliseconds{0});
  EXPECT_EQ(previewed, "a") << "a close of another window is no request to end";

  // The quit is queued after 'b' yet handled first: the application ends, 'b' is never previewed,
  // and the second window is left showing.
  backend.RequestQuit();
  application.ProcessOne(Milliseconds{0});
  EXPECT_TRUE(application.Terminated());
  EXPECT_EQ(previewed, "a");
  EXPECT_TRUE(second.Showing());
}

TEST(QuitFirst, AClosingOfTheMainWindowComesBeforeTheInputQueuedAheadOfIt) {
  HeadlessBackend backend;
  TApplication application(backend);
  TForm& main = application.CreateForm<TForm>();
  int keys = 0;
  // Every key is counted and taken, so a count of zero shows no key was handled.
  main.onKeyPreview = [&](const Event&) { return ++keys > 0; };
  main.Show();
  backend.PressKey(Key::Character, 'a');
  backend.RequestClose(main.Window());
  // A single step must close the main window and end the application before the 'a' queued ahead
  // of the close is seen.
  application.ProcessOne(Milliseconds{0});
  EXPECT_FALSE(main.Showing());
  EXPECT_TRUE(application.Terminated());
  EXPECT_EQ(keys, 0);
}

}  // namespace
