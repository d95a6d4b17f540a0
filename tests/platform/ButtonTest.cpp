// The push button and the bitmap button: pressing, keys, accelerators and their look.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/HeadlessFormTest.h"
#include "platform/BitBtn.h"
#include "platform/Button.h"

namespace {

using Strings = std::vector<std::string>;

// Other is added before Button, and the log is cleared only after the form is shown. Each test
// therefore starts with nothing recorded, and the frame test expects Other to hold the focus.
class ButtonTest : public HeadlessFormTest<> {
 protected:
  void SetUp() override {
    other = &Add<TButton>("Other", {0, 0, 40, 20});
    button = &Add<TButton>("Button", {100, 100, 80, 40});
    button->SetCaption("&Go");
    form.Show();
    log.clear();
  }

  // The colour at (x, y) of the button.
  TColor At(int x, int y) const { return form.Frame().At(button->Left() + x, button->Top() + y); }

  // The smallest rectangle of `control` holding every pixel inside `area` that `match`es.
  template <class Match>
  Rect BoundsWhere(const TControl& control, const Rect& area, Match match) const {
    // Starts from an empty Rect and grows it by each matching 1 by 1 pixel, so no match returns an
    // empty Rect. The area is relative to the control and is shifted by its Left and Top into the
    // form's frame.
    Rect found;
    for (int y = area.top; y < area.Bottom(); ++y) {
      for (int x = area.left; x < area.Right(); ++x) {
        if (match(form.Frame().At(control.Left() + x, control.Top() + y))) found = found.Union({x, y, 1, 1});
      }
    }
    return found;
  }
  Rect BoundsOf(const TControl& control, TColor color, const Rect& area) const {
    return BoundsWhere(control, area, [color](TColor c) { return c == color; });
  }
  Rect BoundsOf(TColor color, const Rect& area) const { return BoundsOf(*button, color, area); }
  // Where the caption's ink lies: anything but the face colour (and the picture's red).
  Rect InkBounds(const TControl& control, const Rect& area) const {
    // Red is excluded so a bitmap button's picture is not taken for caption ink.
    return BoundsWhere(control, area, [](TColor c) { return c != clBtnFace && c != clRed; });
  }

  TButton* other = nullptr;
  TButton* button = nullptr;
};

TEST_F(ButtonTest, ShowsPressedOnlyWhileHeldOverIt) {
  // Pressing shows the button down, dragging off releases the look, and dragging back presses it
  // again. Releasing over it clicks once, logged under its name.
  Mouse(Event::Kind::MouseDown, {110, 110});
  Run();
  EXPECT_TRUE(button->Down());
  Mouse(Event::Kind::MouseMove, {300, 300});
  Run();
  EXPECT_FALSE(button->Down());
  Mouse(Event::Kind::MouseMove, {120, 120});
  Run();
  EXPECT_TRUE(button->Down());
  Mouse(Event::Kind::MouseUp, {120, 120});
  Run();
  EXPECT_FALSE(button->Down());
  EXPECT_EQ(log, Strings{"Button"});
}

TEST_F(ButtonTest, ShownReleasedWhenItsClickHandlerRuns) {
  std::optional<bool> downInHandler;
  button->onClick = [&](TComponent&) { downInHandler = button->Down(); };
  backend.Click({110, 110});
  Run();
  // The handler sees the button already drawn released, so the release comes before onClick.
  EXPECT_EQ(downInHandler, false);
}

TEST_F(ButtonTest, SpaceAndEnterPressTheFocusedButton) {
  const struct {
    Key key;
    KeyModifiers modifiers;
    bool used;
  } cases[] = {
      {Key::Space, {}, true},
      {Key::Return, {}, true},
      {Key::Escape, {}, false},
      {Key::Tab, {}, false},
      {Key::Return, {.alt = true}, false},
  };
  for (const auto& c : cases) {
    log.clear();
    // Space and Return press the button and log one click. Escape, Tab and Return with Alt are
    // refused and log nothing.
    EXPECT_EQ(button->HandleKey(c.key, c.modifiers), c.used);
    EXPECT_EQ(log.size(), c.used ? 1U : 0U);
  }
}

TEST_F(ButtonTest, AcceleratorIgnoresCase) {
  // The & in "&Go" makes g the accelerator; o, the rest of the caption, is not.
  EXPECT_TRUE(button->IsAccelerator('g'));
  EXPECT_TRUE(button->IsAccelerator('G'));
  EXPECT_FALSE(button->IsAccelerator('o'));
}

TEST_F(ButtonTest, RaisedLookAndBlackFrameWhenFocusedOrDefaultWithoutAFocusedButton) {
  // Not focused, not default: white and light edges top-left, dark ones bottom-right.
  EXPECT_EQ(At(0, 0), clBtnHighlight);
  // The button is 80 by 40, so (79, 39) is its bottom-right pixel and (78, 38) the one just inside
  // it.
  EXPECT_EQ(At(79, 39), cl3DDkShadow);
  EXPECT_EQ(At(78, 38), clBtnShadow);
  EXPECT_EQ(At(3, 3), clBtnFace);

  button->SetDefault(true);
  Run();
  EXPECT_EQ(At(0, 0), clBtnHighlight) << "another button has the focus, and with it the frame";
  // With no active control the default button takes the black frame, which moves the highlight one
  // pixel in to (1, 1).
  form.SetActiveControl(nullptr);
  Run();
  EXPECT_EQ(At(0, 0), clBlack) << "no button has the focus: the default one is framed";
  EXPECT_EQ(At(1, 1), clBtnHighlight);
  EXPECT_EQ(At(4, 4), clBtnFace) << "but has no focus rectangle";

  button->SetDefault(false);
  button->SetFocus();
  Run();
  EXPECT_EQ(At(0, 0), clBlack);
  // The focus rectangle is dotted: (4, 4) is a dot and (5, 4) is the face between two dots.
  EXPECT_EQ(At(4, 4), clBtnText) << "dotted focus rectangle";
  EXPECT_EQ(At(5, 4), clBtnFace);
}

TEST_F(ButtonTest, PressedLookIsSunkenWithTheCaptionOnePixelDownRight) {
  button->SetFocus();
  Run();
  // Keeping the search inside the focus rectangle stops its dots from counting as caption ink.
  const Rect inner{5, 5, 70, 30};  // inside the focus rectangle
  const Rect raised = InkBounds(*button, inner);
  ASSERT_FALSE(raised.Empty()) << "the caption is drawn";
  Mouse(Event::Kind::MouseDown, {110, 110});
  Run();
  EXPECT_EQ(At(0, 0), clBlack);
  EXPECT_EQ(At(1, 1), clBtnShadow);
  EXPECT_EQ(At(78, 38), clBtnShadow);
  // When pressed, the black frame stays, the shadow lines its inside edge, and the caption's ink
  // moves exactly one pixel right and down.
  EXPECT_EQ(InkBounds(*button, inner), raised.Offset(1, 1));
}

TEST_F(ButtonTest, CaptionIgnoresTheFontColour) {
  TFont font;
  font.color = clAqua;
  button->SetFont(font);
  Run();
  // An aqua font shows no aqua pixel, yet the caption is still drawn in another colour.
  EXPECT_TRUE(BoundsOf(clAqua, {0, 0, 80, 40}).Empty());
  EXPECT_FALSE(InkBounds(*button, {5, 5, 70, 30}).Empty());
}

TEST_F(ButtonTest, DisabledCaptionIsGreyEmbossed) {
  button->SetEnabled(false);
  Run();
  const Rect inner{5, 5, 70, 30};
  const Rect grey = BoundsOf(clGrayText, inner);
  ASSERT_FALSE(grey.Empty());
  EXPECT_TRUE(BoundsOf(clBtnText, inner).Empty());
  // The embossing is a highlight copy of the grey text, one pixel down and right.
  EXPECT_EQ(BoundsOf(clBtnHighlight, inner), grey.Offset(1, 1));
}

// Pure green serves as the glyph's transparent colour.
constexpr TColor kTransparent = RGB(0, 255, 0);

// A 2N x N glyph: the left image red, the right image blue, each with a green bottom-left
// pixel that marks green as transparent.
TBitmap TwoStateGlyph(int n) {
  // For n = 16 the glyph is 32 by 16: red in columns 0 to 15, blue in 16 to 31, and a green pair
  // at the bottom-left of each half.
  Surface pixels(2 * n, n, clRed);
  pixels.Fill({n, 0, n, n}, clBlue);
  pixels.Fill({0, n - 1, 2, 1}, kTransparent);
  pixels.Fill({n, n - 1, 2, 1}, kTransparent);
  return TBitmap(std::move(pixels));
}

TEST_F(ButtonTest, BitBtnDrawsTheImageForItsStateLeftOfTheCaption) {
  auto& bitBtn = Add<TBitBtn>("Bit", {200, 0, 100, 30});
  bitBtn.SetCaption("Sound");
  bitBtn.SetGlyph(TwoStateGlyph(16));
  Run();
  auto boundsOf = [&](TColor color) { return BoundsOf(bitBtn, color, {0, 0, bitBtn.Width(), bitBtn.Height()}); };
  // When enabled, only the left image is drawn: its red bounds are 16 by 16, and its green pixels
  // are left out.
  const Rect red = boundsOf(clRed);
  EXPECT_EQ(red.width, 16);
  EXPECT_EQ(red.height, 16);
  EXPECT_TRUE(boundsOf(clBlue).Empty());
  EXPECT_TRUE(boundsOf(kTransparent).Empty()) << "transparent pixels are not drawn";
  // The caption is looked for right of the picture, four pixels in from the button's top, bottom
  // and right edges.
  const Rect text = InkBounds(bitBtn, {red.Right(), 4, 96 - red.Right(), 22});
  ASSERT_FALSE(text.Empty());
  EXPECT_LT(red.Right(), text.left);
  // Centred as a group: as much room on the left of the picture as on the right of the text.
  EXPECT_NEAR(red.left - 2, 98 - text.Right(), 3);

  // When disabled, the right-hand image takes the left one's place.
  bitBtn.SetEnabled(false);
  Run();
  EXPECT_TRUE(boundsOf(clRed).Empty());
  EXPECT_EQ(boundsOf(clBlue).width, 16);
}

}  // namespace
