#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/headless/HeadlessBackend.h"

inline constexpr TColor kFormColor = RGB(1, 2, 3);
inline constexpr Size kClientSize{40, 30};

// A plain graphic control that fills its bounds with one colour.
class TBox : public TGraphicControl {
 public:
  explicit TBox(TComponent& owner, TColor color = clNavy) : TGraphicControl(owner), color_(color) {}
  void Paint(TCanvas& canvas) override {
    canvas.brush.color = color_;
    canvas.FillRect({0, 0, Width(), Height()});
  }

 private:
  TColor color_;
};

// A form of type `FormType` on the headless back end, used as a user would: clicks and keys
// by position or by component name, the window's pixels as the screen shows them. Nothing is
// handled until the test runs the loop (Run, or a Click or Press, which run it); no time
// passes on the virtual clock unless the test lets it.
template <class FormType = TForm>
class HeadlessFormTest : public testing::Test {
 protected:
  // Shows a plain form of a known size and colour, for tests that read back what controls paint.
  void ShowForm(Size size = kClientSize) {
    form.SetColor(kFormColor);
    form.SetClientSize(size);
    form.Show();
  }

  // Adds a control with these bounds; its clicks and double clicks go to `log` by name.
  template <class T, class... Args>
  T& Add(const std::string& name, const Rect& bounds, Args&&... args) {
    T& control = form.template Add<T>(name, std::forward<Args>(args)...);
    control.SetBounds(bounds);
    control.onClick = [this](TComponent& sender) { log.push_back(sender.Name()); };
    control.onDblClick = [this](TComponent& sender) { log.push_back("dbl " + sender.Name()); };
    return control;
  }

  // The component of that name and type; a missing one ends the test at once.
  template <class T>
  T& Named(std::string_view name) const {
    T* component = form.template Find<T>(name);
    if (component == nullptr) throw std::invalid_argument("no component " + std::string(name) + " of that type");
    return *component;
  }

  Point CentreOf(std::string_view name) const {
    const Rect r = Named<TControl>(name).BoundsRect();
    return {r.left + r.width / 2, r.top + r.height / 2};
  }

  // Handles everything queued, without letting time pass.
  void Run() { application.ProcessFor(Milliseconds{0}); }
  // Lets the double-click time run out: the next press starts no double click.
  void OutwaitDoubleClick() { application.ProcessFor(backend.DoubleClickTime() + Milliseconds{1}); }

  void Click(Point position) {
    backend.Click(position);
    Run();
  }
  void Click(std::string_view name) { Click(CentreOf(name)); }
  void Press(Key key, char character = 0, KeyModifiers modifiers = {}) {
    backend.PressKey(key, character, modifiers);
    Run();
  }
  // Queues one mouse event; Run handles it.
  void Mouse(Event::Kind kind, Point position, MouseButton button = MouseButton::Left) {
    Event event;
    event.kind = kind;
    event.position = position;
    event.button = button;
    backend.Inject(event);
  }

  // What the topmost window shows after every pending area is painted.
  const Surface& Screen() {
    application.PaintPending();
    return backend.TopWindow()->screen;
  }

  HeadlessBackend backend;
  TApplication application{backend};
  FormType& form = application.template CreateForm<FormType>();
  std::vector<std::string> log;  // clicks of the controls made by Add
};
