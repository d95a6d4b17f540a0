#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/CardDeck.h"
#include "app/Form1.h"
#include "app/Form1Layout.h"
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
    return Named<TCardDeck>(layout::name::kCards.at(static_cast<std::size_t>(position - 1))).Value();
  }
  bool Held(int position) const {
    return Named<TLabel>(layout::name::kHolds.at(static_cast<std::size_t>(position - 1))).Visible();
  }
  std::string Text(std::string_view label) const { return Named<TLabel>(label).Caption(); }

  static constexpr std::uint64_t kSeed = 20261212;
};
