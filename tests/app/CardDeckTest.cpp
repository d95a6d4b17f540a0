// The card control with the program's own pictures on a headless form.
#include "app/CardDeck.h"

#include <gtest/gtest.h>

#include <array>

#include "support/HeadlessFormTest.h"

namespace {

constexpr cdCardDeck kAceOfSpades = 1;        // 139 x 194
constexpr cdCardDeck kSmallBack = 56;         // card back 3: 71 x 96
constexpr std::array<cdCardDeck, 2> kNoPicture{0, 63};

class CardDeckTest : public HeadlessFormTest {
 protected:
  CardDeckTest() {
    form.SetClientSize({300, 250});
    card.SetBounds({10, 20, TCardDeck::kDefaultWidth, TCardDeck::kDefaultHeight});
    Screen();
  }

  TColor At(int x, int y) { return Screen().At(card.Left() + x, card.Top() + y); }

  // The twelve pixels that round the corners of a w x h picture, in the order they are set.
  static std::array<Point, 12> Corners(int w, int h) {
    return {{{0, 0}, {1, 0}, {0, 1}, {w - 1, 0}, {w - 2, 0}, {w - 1, 1},
             {w - 1, h - 1}, {w - 2, h - 1}, {w - 1, h - 2}, {0, h - 1}, {1, h - 1}, {0, h - 2}}};
  }

  TCardDeck& card = form.Add<TCardDeck>("CardDeck1");
};

TEST_F(CardDeckTest, NewControlIsSmallAndShowsTheAceOfSpades) {
  TCardDeck& fresh = form.Add<TCardDeck>("Fresh");
  EXPECT_EQ(fresh.Width(), 71);
  EXPECT_EQ(fresh.Height(), 96);
  EXPECT_EQ(fresh.Value(), kAceOfSpades);
  EXPECT_FALSE(fresh.Stretch());
}

TEST_F(CardDeckTest, SmallBackGetsAllTwelveCornerPixelsOfTheBackground) {
  card.SetValue(kSmallBack);
  for (const Point p : Corners(71, 96)) EXPECT_EQ(At(p.x, p.y), kFormColor) << p.x << "," << p.y;
  EXPECT_NE(At(2, 2), kFormColor) << "the picture itself";
}

TEST_F(CardDeckTest, LargePictureInTheSmallControlShowsItsTopLeftWithOneRoundedCorner) {
  card.SetValue(kAceOfSpades);
  for (const Point p : {Point{0, 0}, Point{1, 0}, Point{0, 1}}) EXPECT_EQ(At(p.x, p.y), kFormColor);
  EXPECT_NE(At(70, 0), kFormColor) << "the picture goes on past the control's corner";
  EXPECT_EQ(Screen().At(card.Left() + 71, card.Top()), kFormColor) << "nothing outside the control";
}

TEST_F(CardDeckTest, LargePictureInALargeControlHasFourRoundedCorners) {
  card.SetBounds({10, 20, 139, 194});
  card.SetValue(kAceOfSpades);
  for (const Point p : Corners(139, 194)) EXPECT_EQ(At(p.x, p.y), kFormColor) << p.x << "," << p.y;
}

TEST_F(CardDeckTest, StretchedPictureFillsTheControlAndKeepsItsCorners) {
  card.SetStretch(true);
  card.SetBounds({10, 20, 139, 194});
  card.SetValue(kSmallBack);
  const TBitmap picture = LoadBitmapResource(CardResourceName(kSmallBack));
  EXPECT_EQ(At(0, 0), picture.Pixels().At(0, 0)) << "corners untouched";
  EXPECT_EQ(At(138, 193), picture.Pixels().At(70, 95));
}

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
  ASSERT_EQ(backend.Frames().size(), before + 1) << "presented inside SetValue";
  EXPECT_NE(backend.TopWindow()->screen.At(card.Left() + 2, card.Top() + 2), kFormColor);

  card.SetValue(kSmallBack);
  EXPECT_EQ(backend.Frames().size(), before + 1);
}

TEST_F(CardDeckTest, HiddenControlOnlyStoresItsCode) {
  card.SetVisible(false);
  Screen();
  const std::size_t before = backend.Frames().size();
  card.SetValue(kSmallBack);
  EXPECT_EQ(card.Value(), kSmallBack);
  EXPECT_EQ(backend.Frames().size(), before);
}

TEST_F(CardDeckTest, CodeWithoutAPictureLeavesTheBackground) {
  for (const cdCardDeck code : kNoPicture) {
    card.SetValue(code);
    for (int y = 0; y < card.Height(); ++y) {
      for (int x = 0; x < card.Width(); ++x) ASSERT_EQ(At(x, y), kFormColor) << int{code};
    }
  }
}

}  // namespace
