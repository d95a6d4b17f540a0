#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/CardDeck.h"
#include "app/Form1.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Timer.h"
#include "support/HeadlessFormTest.h"

// The real main window, shown, dealing the same cards on every run; what a player reads off it.
class Form1Fixture : public HeadlessFormTest<TForm1> {
 protected:
  Form1Fixture() {
    form.Game().Seed(kSeed);
    form.Show();
    Run();
  }

  cdCardDeck Card(int position) const {
    return Named<TCardDeck>("CardDeck" + std::to_string(position)).Value();
  }
  bool Held(int position) const { return Named<TLabel>("Hold" + std::to_string(position)).Visible(); }
  std::string Text(std::string_view label) const { return Named<TLabel>(label).Caption(); }

  static constexpr std::uint64_t kSeed = 20261212;
};
