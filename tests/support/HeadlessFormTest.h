#pragma once

#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/headless/HeadlessBackend.h"

inline constexpr TColor kFormColor = RGB(1, 2, 3);
inline constexpr Size kClientSize{40, 30};

// A shown form of a known size and colour on the headless back end, for tests that read back
// what controls paint.
class HeadlessFormTest : public testing::Test {
 protected:
  HeadlessFormTest() {
    form.SetColor(kFormColor);
    form.SetClientSize(kClientSize);
    form.Show();
  }

  // What the window shows after every pending area is painted.
  const Surface& Screen() {
    application.PaintPending();
    return backend.TopWindow()->screen;
  }

  HeadlessBackend backend;
  TApplication application{backend};
  TForm& form = application.CreateForm<TForm>();
};
