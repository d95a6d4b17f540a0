// The card control with the program's own pictures on a headless form.
#include "app/CardDeck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "platform/Bitmap.h"
#include "support/HeadlessFormTest.h"

namespace {

// Test card codes: kAceOfSpades is the value a fresh control shows, and kSmallBack is a picture
// that fits the default 71 x 96 control exactly.
constexpr cdCardDeck kAceOfSpades = 1;        // 139 x 194
constexpr cdCardDeck kSmallBack = 56;         // card back 3: 71 x 96
// Codes the tests below expect to draw nothing, so the control shows only what lies under it.
constexpr std::array<cdCardDeck, 2> kNoPicture{0, 63};

class CardDeckTest : public HeadlessFormTest<> {
 protected:
  // Every test starts with the shared control at 10,20 in its default size on a 300 x 250 form.
  CardDeckTest() {
    ShowForm({300, 250});
    card.SetBounds({10, 20, TCardDeck::kDefaultWidth, TCardDeck::kDefaultHeight});
    // The form is drawn here so that later frame counts and pixel reads start from a finished
    // screen.
    Screen();
  }

  // Reads the screen at a point given relative to the control's top-left corner, so (0,0) is the
  // control's first pixel.
  TColor At(int x, int y) { return Screen().At(card.Left() + x, card.Top() + y); }

  // A member initialiser runs before the constructor body, so the control already exists when the
  // constructor sets its bounds.
  TCardDeck& card = form.Add<TCardDeck>("CardDeck1");
};

TEST_F(CardDeckTest, NewControlIsSmallAndShowsTheAceOfSpades) {
  TCardDeck& fresh = form.Add<TCardDeck>("Fresh");
  EXPECT_EQ(fresh.Width(), 71);
  EXPECT_EQ(fresh.Height(), 96);
  EXPECT_EQ(fresh.Value(), kAceOfSpades);
  EXPECT_FALSE(fresh.Stretch());
}

// An unstretched card looks rounded: at each corner of the picture, the corner pixel and its
// neighbours along both edges show what lies under the control; every other pixel the
// control shows is the picture's own. The control clips the picture to its bounds.
TEST_F(CardDeckTest, UnstretchedPictureHasRoundedCornersOnAnyBackground) {
  const struct {
    const char* what;
    cdCardDeck code;
    Size control;
    TColor background;
  } cases[] = {
      {"a small back, its four corners", kSmallBack, {71, 96}, kFormColor},
      {"on another background", kSmallBack, {71, 96}, clNavy},
      {"a large card clipped to a small control: one corner shows", kAceOfSpades, {71, 96}, kFormColor},
      {"a large card in a large control", kAceOfSpades, {139, 194}, clAqua},
  };
  // Each case sets the background, size and code again, so no case depends on the one before it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    form.SetColor(c.background);
    card.SetBounds({10, 20, c.control.width, c.control.height});
    card.SetValue(c.code);
    // The expected pixels come from the same bitmap resource the control loads for the code.
    const TBitmap bitmap = LoadBitmapResource(CardResourceName(c.code));
    const Surface picture = bitmap.ToSurface();
    int rounded = 0;
    for (int y = 0; y < c.control.height; ++y) {
      for (int x = 0; x < c.control.width; ++x) {
        // Distances are measured from the picture's edges, not the control's. For 71 x 96 at x=70:
        // min(70, 0) = 0, the right edge.
        const int fromSide = std::min(x, picture.width - 1 - x);
        const int fromEnd = std::min(y, picture.height - 1 - y);
        // A sum of at most 1 marks three pixels per corner. At the top-left these are (0,0), (1,0)
        // and (0,1), while (1,1) sums to 2 and shows the picture.
        const bool corner = fromSide + fromEnd <= 1;
        rounded += corner ? 1 : 0;
        ASSERT_EQ(At(x, y), corner ? c.background : picture.At(x, y)) << x << "," << y;
      }
    }
    // Twelve means all four corners, 4 x 3. A 139 x 194 picture clipped to 71 x 96 keeps only its
    // top-left corner, so 3.
    EXPECT_EQ(rounded, c.control.width == picture.width ? 12 : 3);
    // Right() is one past the last column, since loops stop before it, so this is the first pixel
    // right of the control.
    EXPECT_EQ(Screen().At(card.BoundsRect().Right(), card.Top()), c.background) << "nothing outside the control";
  }
}

// The 71 x 96 back is stretched to 139 x 194, so the control's last pixel (138,193) shows the
// picture's last pixel (70,95).
TEST_F(CardDeckTest, StretchedPictureFillsTheControlAndKeepsItsCorners) {
  card.SetStretch(true);
  card.SetBounds({10, 20, 139, 194});
  card.SetValue(kSmallBack);
  const TBitmap picture = LoadBitmapResource(CardResourceName(kSmallBack));
  // When stretched, the corner pixels are not replaced by the background.
  EXPECT_EQ(At(0, 0), picture.At(0, 0)) << "corners untouched";
  EXPECT_EQ(At(138, 193), picture.At(70, 95));
}

// Turning stretch on a second time keeps 139 x 194. Turning it off restores 71 x 96 and keeps the
// top-left at 10,20.
TEST_F(CardDeckTest, StretchOffBringsBackTheSmallSizeAndOnKeepsTheSize) {
  card.SetStretch(true);
  card.SetBounds({10, 20, 139, 194});
  card.SetStretch(true);
  EXPECT_EQ(card.Width(), 139);
  card.SetStretch(false);
  EXPECT_EQ(card.BoundsRect(), (Rect{10, 20, 71, 96}));
}

TEST_F(CardDeckTest, NewCodeIsOnTheScreenBeforeSetValueReturnsAndTheSameCodeIsNotRepainted) {
  const std::size_t before = backend.Frames().size();
  card.SetValue(kSmallBack);
  // Exactly one frame is presented during the call, so the new picture is visible before SetValue
  // returns.
  ASSERT_EQ(backend.Frames().size(), before + 1) << "presented inside SetValue";
  // Offset (2,2) gives a corner distance of 4, which is past the rounding, so the pixel there
  // belongs to the picture.
  EXPECT_NE(backend.TopWindow()->screen.At(card.Left() + 2, card.Top() + 2), kFormColor);

  // Setting the value the control already shows presents no new frame.
  card.SetValue(kSmallBack);
  EXPECT_EQ(backend.Frames().size(), before + 1);
}

// A hidden control records the value and presents nothing.
TEST_F(CardDeckTest, HiddenControlOnlyStoresItsCode) {
  card.SetVisible(false);
  Screen();
  const std::size_t before = backend.Frames().size();
  card.SetValue(kSmallBack);
  EXPECT_EQ(card.Value(), kSmallBack);
  EXPECT_EQ(backend.Frames().size(), before);
}

// Stretched or not, after a card with a picture.
TEST_F(CardDeckTest, CodeWithoutAPictureLeavesTheBackground) {
  for (const bool stretch : {false, true}) {
    card.SetStretch(stretch);
    for (const cdCardDeck code : kNoPicture) {
      // The ace is drawn first, so each blank code replaces a visible picture and the test shows
      // that the picture is erased.
      card.SetValue(kAceOfSpades);
      card.SetValue(code);
      for (int y = 0; y < card.Height(); ++y) {
        for (int x = 0; x < card.Width(); ++x) ASSERT_EQ(At(x, y), kFormColor) << int{code} << " " << stretch;
      }
    }
  }
}

}  // namespace
