/*
 * Tests how a label sizes, places and paints its caption on a shown headless form. Auto-sizing
 * fits the bounds to the measured text and keeps the left edge, or the right edge when the label
 * is right-justified. Word wrap grows the label to its lines and to its widest word. The painting
 * checks read the form's frame: nothing outside the bounds changes, an opaque label fills its
 * bounds while a transparent one paints only text, alignment decides where the inked columns fall,
 * and after caption changes a full repaint must give back the same frame. Looped cases hide their
 * label before the next case adds another.
 */
#include "platform/Label.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Text.h"
#include "support/HeadlessFormTest.h"

namespace {

const TFont kCredits{"Arial", 32, true, clWhite};
const TFont kTitle{"Arial", 19, true, clYellow};

class LabelTest : public HeadlessFormTest<> {
 protected:
  LabelTest() { ShowForm({300, 200}); }

  TLabel& AddLabel(const Rect& bounds, const TFont& font, std::string_view caption) {
    TLabel& label = form.Add<TLabel>("Label");
    label.SetFont(font);
    label.SetCaption(caption);
    label.SetBounds(bounds);
    return label;
  }

  // Every pixel outside `area` still has the form's colour.
  void ExpectUntouchedOutside(const Rect& area) {
    // ASSERT_EQ returns from this helper at the first wrong pixel, so a failure reports one pixel
    // rather than all of them, and the calling test carries on.
    const Surface& frame = form.Frame();
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        if (!area.Contains({x, y})) {
          ASSERT_EQ(frame.At(x, y), kFormColor) << x << "," << y;
        }
      }
    }
  }

  // What is on the form equals what a full repaint gives: nothing stale was left behind.
  void ExpectNoStalePixels() {
    // Taken as a copy because the repaint below rewrites the frame it is compared with.
    const Surface shown = form.Frame();
    form.Invalidate();
    form.Update();
    EXPECT_EQ(shown, form.Frame());
  }

  bool HasColor(const Rect& area, TColor color) const {
    for (int y = area.top; y < area.Bottom(); ++y) {
      for (int x = area.left; x < area.Right(); ++x) {
        if (form.Frame().At(x, y) == color) return true;
      }
    }
    return false;
  }

  // Some pixel of the area differs from its background.
  bool HasInk(const Rect& area, TColor background) const {
    for (int y = area.top; y < area.Bottom(); ++y) {
      for (int x = area.left; x < area.Right(); ++x) {
        if (form.Frame().At(x, y) != background) return true;
      }
    }
    return false;
  }

};

TEST_F(LabelTest, NeverPaintsOutsideItsBounds) {
  for (const bool transparent : {false, true}) {
    TLabel& label = AddLabel({40, 50, 60, 20}, kCredits, "Straight flush pays");
    // The 32-point caption cannot fit in 60x20, so any overflow would show outside the bounds.
    label.SetAutoSize(false);  // the bounds are far too small for the text
    label.SetTransparent(transparent);
    label.SetColor(clRed);
    form.Update();
    ExpectUntouchedOutside(label.BoundsRect());
    // Ink means any pixel that differs from what lies behind the text: red for the opaque label,
    // the form colour for the transparent one.
    EXPECT_TRUE(HasInk(label.BoundsRect(), transparent ? kFormColor : clRed));
    // Hiding the label and updating clears its area before the next case adds a label at the same
    // bounds.
    label.SetVisible(false);
    form.Update();
  }
}

TEST_F(LabelTest, BoundsSetAfterTheCaptionAreKeptUntilTheTextChanges) {
  // Bounds given after an empty caption are kept as given, 224x15, until the caption changes.
  TLabel& label = AddLabel({75, 4, 224, 15}, {"Arial", 12, true, clWhite}, "");
  EXPECT_EQ(label.BoundsRect(), (Rect{75, 4, 224, 15}));

  label.SetCaption("All pays");
  const Size text = MeasureText(label.Font(), "All pays");
  EXPECT_EQ(label.BoundsRect(), (Rect{75, 4, text.width, text.height}));

  // An empty caption measures as a space: one line high.
  label.SetCaption("");
  EXPECT_EQ(label.Width(), MeasureText(label.Font(), " ").width);
  EXPECT_EQ(label.Height(), LineHeight(label.Font()));
}

TEST_F(LabelTest, AutoSizeKeepsTheLeftEdge) {
  TLabel& label = AddLabel({20, 30, 5, 5}, {"Arial", 21, true, clWhite}, "");
  label.SetCaption("Credits");
  EXPECT_EQ(label.Left(), 20);
  EXPECT_EQ(label.Top(), 30);
  EXPECT_EQ(label.Width(), MeasureText(label.Font(), "Credits").width);
  EXPECT_NEAR(label.Height(), 24, 1);

  label.SetFont({"Arial", 32, true, clWhite});
  EXPECT_EQ(label.Left(), 20);
  EXPECT_EQ(label.Width(), MeasureText(kCredits, "Credits").width);
  EXPECT_NEAR(label.Height(), 37, 1);
}

// The credits display grows to the left: its right edge stays at 649.
TEST_F(LabelTest, RightJustifiedAutoSizeKeepsTheRightEdge) {
  form.SetClientSize({700, 200});
  // Starts at width 0 with the right edge at 649. Left plus Width must stay 649 while the caption
  // grows from three to four characters and then shrinks to one.
  TLabel& pot = AddLabel({649, 133, 0, 37}, kCredits, "");
  pot.SetAlignment(TAlignment::RightJustify);
  pot.SetTransparent(true);
  for (const std::string caption : {"100", "95", "1000", "5"}) {
    pot.SetCaption(caption);
    EXPECT_EQ(pot.BoundsRect().Right(), 649) << caption;
    EXPECT_EQ(pot.Top(), 133);
    EXPECT_EQ(pot.Width(), MeasureText(kCredits, caption).width) << caption;
    EXPECT_NEAR(pot.Height(), 37, 1);
    form.Update();
    // Going from "1000" to "5" moves the left edge rightwards. The strip it leaves behind must be
    // repainted, which the comparison with a full repaint checks.
    ExpectNoStalePixels();
  }
}

TEST_F(LabelTest, WordWrapTakesTheWidestLineAndGrowsToTheLines) {
  // At width 109 the caption breaks into two lines. The label takes the width of "Royal Flush",
  // the wider line, and two line heights, and keeps its left edge.
  TLabel& label = AddLabel({146, 28, 109, 30}, kTitle, "Zorvane's Royal Flush");
  label.SetAlignment(TAlignment::Center);
  label.SetTransparent(true);
  label.SetWordWrap(true);
  const int lineHeight = LineHeight(kTitle);
  EXPECT_EQ(label.BoundsRect(), (Rect{146, 28, MeasureText(kTitle, "Royal Flush").width, 2 * lineHeight}));
  EXPECT_NEAR(label.Height(), 44, 1);

  form.Update();
  ExpectUntouchedOutside(label.BoundsRect());
  // Each of the two line-high bands of the original 109-wide area must carry ink, so both lines
  // were drawn.
  EXPECT_TRUE(HasInk({146, 28, 109, lineHeight}, kFormColor));
  EXPECT_TRUE(HasInk({146, 28 + lineHeight, 109, lineHeight}, kFormColor));
}

TEST_F(LabelTest, WordWrapWidensToAWordThatDoesNotFit) {
  // "ORVESK!" alone is wider than 58, so the label widens to that word rather than break inside
  // it.
  TLabel& label = AddLabel({485, 28, 58, 30}, kTitle, "WIN ORVESK!");
  label.SetWordWrap(true);
  EXPECT_EQ(label.Width(), MeasureText(kTitle, "ORVESK!").width);
  EXPECT_EQ(label.Height(), 2 * LineHeight(kTitle));
  EXPECT_EQ(label.Left(), 485);
}

// The first and last inked columns of the area.
std::pair<int, int> InkedColumns(const Surface& frame, const Rect& area, TColor background) {
  // first starts past the right edge and last before the left edge, so an area with no ink returns
  // first greater than last.
  int first = area.Right();
  int last = area.left - 1;
  for (int y = area.top; y < area.Bottom(); ++y) {
    for (int x = area.left; x < area.Right(); ++x) {
      if (frame.At(x, y) != background) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  return {first, last};
}

TEST_F(LabelTest, AlignmentPlacesTheTextWithinTheWidth) {
  const TFont font{"Arial", 16, true, clWhite};
  const Rect bounds{50, 40, 160, 19};
  const int textWidth = MeasureText(font, "Hold").width;
  struct Case {
    TAlignment alignment;
    int textLeft;
  };
  // Centering starts the text half the spare width in. For a text width of 60 that would be 50 +
  // (160 - 60) / 2 = 100.
  for (const Case c : {Case{TAlignment::LeftJustify, 50}, Case{TAlignment::Center, 50 + (160 - textWidth) / 2},
                       Case{TAlignment::RightJustify, 50 + 160 - textWidth}}) {
    TLabel& label = AddLabel(bounds, font, "Hold");
    label.SetAutoSize(false);
    label.SetBounds(bounds);
    label.SetAlignment(c.alignment);
    form.Update();
    const auto [first, last] = InkedColumns(form.Frame(), bounds, kFormColor);
    // Side bearings of "H" and "d" are a pixel or two.
    EXPECT_NEAR(first, c.textLeft, 3);
    EXPECT_NEAR(last, c.textLeft + textWidth - 1, 3);
    label.SetVisible(false);
    form.Update();
  }
}

TEST_F(LabelTest, OpaqueFillsItsBoundsTransparentPaintsOnlyText) {
  // Three labels share the same small font and caption: an opaque red one, a transparent red one,
  // and one left at its default colour, which must be the form colour.
  TLabel& opaque = AddLabel({10, 10, 100, 13}, {"MS Sans Serif", 4, false, clWhite}, "Flush");
  opaque.SetColor(clRed);
  TLabel& transparent = AddLabel({10, 70, 100, 13}, {"MS Sans Serif", 4, false, clWhite}, "Flush");
  transparent.SetColor(clRed);
  transparent.SetTransparent(true);
  TLabel& formColored = AddLabel({10, 100, 100, 13}, {"MS Sans Serif", 4, false, clWhite}, "Flush");
  form.Update();

  const Surface& frame = form.Frame();
  // Right of the text: background only.
  EXPECT_EQ(frame.At(opaque.BoundsRect().Right() - 1, 15), clRed);
  EXPECT_EQ(frame.At(transparent.BoundsRect().Right() - 1, 75), kFormColor);
  EXPECT_EQ(formColored.Color(), kFormColor);
  EXPECT_TRUE(HasInk(transparent.BoundsRect(), kFormColor));
  EXPECT_FALSE(HasColor(transparent.BoundsRect(), clRed));
  EXPECT_TRUE(HasInk(opaque.BoundsRect(), clRed));
  EXPECT_EQ(opaque.Height(), 13);
}

// A longer then shorter caption, auto-sized or not, leaves nothing of the longer one.
TEST_F(LabelTest, CaptionChangeRepaintsOldAndNewAreas) {
  // The shorter captions must leave no pixels of the longer one behind, whether the bounds follow
  // the text or stay fixed.
  for (const bool autoSize : {true, false}) {
    TLabel& label = AddLabel({20, 60, 250, 37}, kCredits, "Deal");
    label.SetTransparent(true);
    label.SetAutoSize(autoSize);
    label.SetAlignment(TAlignment::RightJustify);
    for (const char* caption : {"Deal Cards -->", "Draw", "Deal Cards"}) {
      label.SetCaption(caption);
      form.Update();
      ExpectNoStalePixels();
    }
    label.SetVisible(false);
    form.Update();
  }
}

TEST_F(LabelTest, AccelCharsAreShownUnderlinedUnlessSwitchedOff) {
  TLabel& label = form.Add<TLabel>("Hold1");
  label.SetFont({"Arial", 16, true, clWhite});
  label.SetCaption("&Hold");
  // "&" marks H and is not drawn, so the width is that of "Hold". With the mark switched off, the
  // ampersand is measured as text.
  EXPECT_EQ(label.Width(), MeasureText(label.Font(), "Hold").width);
  label.SetShowAccelChar(false);
  EXPECT_EQ(label.Width(), MeasureText(label.Font(), "&Hold").width);
}

TEST_F(LabelTest, UsesTheFormFontUntilGivenItsOwn) {
  TFont formFont{"System", 7, true, clBlack};
  form.SetFont(formFont);
  TLabel& label = form.Add<TLabel>("Plain");
  label.SetCaption("CashOut");
  EXPECT_EQ(label.Font().name, "System");
  // Without a font of its own, the label takes the form's font, and its height follows from that
  // font.
  EXPECT_EQ(label.Height(), 16);
}

}  // namespace
