#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/headless/HeadlessBackend.h"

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

// A shown form on the headless back end; every control added through Add logs its clicks
// and double clicks by name.
class FormFixture : public ::testing::Test {
 protected:
  template <class T, class... Args>
  T& Add(const std::string& name, const Rect& bounds, Args&&... args) {
    T& control = form.Add<T>(name, std::forward<Args>(args)...);
    control.SetBounds(bounds);
    control.onClick = [this](TComponent& sender) { log.push_back(sender.Name()); };
    control.onDblClick = [this](TComponent& sender) { log.push_back("dbl " + sender.Name()); };
    return control;
  }

  // Handles everything queued and paints.
  void Run() { application.ProcessFor(Milliseconds{50}); }

  void Mouse(Event::Kind kind, Point position, MouseButton button = MouseButton::Left) {
    Event event;
    event.kind = kind;
    event.position = position;
    event.button = button;
    backend.Inject(event);
  }

  HeadlessBackend backend;
  TApplication application{backend};
  TForm& form = application.CreateForm<TForm>();
  std::vector<std::string> log;
};
