#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/CardDeck.h"
#include "app/Form1.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Timer.h"
#include "platform/headless/HeadlessBackend.h"

// The real main window on the headless back end, driven by component name.
class Form1Fixture : public testing::Test {
 protected:
  Form1Fixture() {
    form.Game().Seed(kSeed);  // the same deals on every run
    form.Show();
    application.ProcessFor(Milliseconds{0});
  }

  // The component of that name and type; a missing one ends the test at once.
  template <class T>
  T& Named(std::string_view name) const {
    T* component = form.Find<T>(name);
    if (component == nullptr) throw std::invalid_argument("no component " + std::string(name) + " of that type");
    return *component;
  }

  Point CentreOf(std::string_view name) const {
    const Rect r = Named<TControl>(name).BoundsRect();
    return {r.left + r.width / 2, r.top + r.height / 2};
  }

  void Click(Point position) {
    backend.Click(position);
    application.ProcessFor(Milliseconds{0});
  }
  void Click(std::string_view name) { Click(CentreOf(name)); }
  void Press(Key key, char character = 0, KeyModifiers modifiers = {}) {
    backend.PressKey(key, character, modifiers);
    application.ProcessFor(Milliseconds{0});
  }

  cdCardDeck Card(int position) const {
    return Named<TCardDeck>("CardDeck" + std::to_string(position)).Value();
  }
  bool Held(int position) const { return Named<TLabel>("Hold" + std::to_string(position)).Visible(); }
  std::string Text(std::string_view label) const { return Named<TLabel>(label).Caption(); }

  static constexpr std::uint64_t kSeed = 20261212;

  HeadlessBackend backend;
  TApplication application{backend};
  TForm1& form = application.CreateForm<TForm1>();
};
