/*
 * Tests how an image control draws its picture on a shown headless form: at its own size from the
 * top-left and cut at the bounds when unstretched, scaled over the bounds when stretched,
 * repainted when the picture or the stretch changes, still clickable without a picture, and
 * resized when aligned to the client area. Expected screens start from Background, which is the
 * whole client area in the form colour, with the picture's pixels put where the image should draw
 * them. The last test calls a canvas's StretchDraw directly and checks every pixel of a surface
 * against nearest-pixel sampling.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Canvas.h"
#include "platform/Image.h"
#include "support/HeadlessFormTest.h"

namespace {

constexpr TColor kGreen = RGB(0, 255, 0);

// Red, green / blue, white.
TBitmap Checker() {
  // Each quadrant has its own colour, so a placement or scaling error shows as a colour in the
  // wrong quadrant.
  Surface pixels(2, 2);
  pixels.At(0, 0) = clRed;
  pixels.At(1, 0) = kGreen;
  pixels.At(0, 1) = clBlue;
  pixels.At(1, 1) = clWhite;
  return TBitmap(std::move(pixels));
}

TBitmap Solid(int width, int height, TColor color) { return TBitmap(Surface(width, height, color)); }

class ImageTest : public HeadlessFormTest<> {
 protected:
  // The form is already showing when each test adds its image, so the image is drawn onto a form
  // that is on screen.
  ImageTest() { ShowForm(); }

  TImage& AddImage(const Rect& bounds, TBitmap picture, bool stretch) {
    TImage& image = form.Add<TImage>("Image1");
    image.SetBounds(bounds);
    image.SetPicture(std::move(picture));
    image.SetStretch(stretch);
    return image;
  }

  Surface Background() const { return Surface(kClientSize.width, kClientSize.height, kFormColor); }
};

TEST_F(ImageTest, UnstretchedDrawsThePictureAtItsOwnSizeAtTheTopLeft) {
  AddImage({5, 6, 10, 8}, Checker(), false);
  Surface expected = Background();
  // Only the 2x2 picture is copied to (5,6). The rest of the 10x8 image keeps the form colour, so
  // an unstretched image paints nothing beyond its picture.
  expected.CopyFrom(Checker().ToSurface(), {0, 0, 2, 2}, {5, 6});
  EXPECT_EQ(Screen(), expected);
}

TEST_F(ImageTest, UnstretchedPictureLargerThanTheImageIsCutAtItsBounds) {
  // A 20x20 picture goes into a 4x3 image, and only (5,6,4,3) turns yellow.
  AddImage({5, 6, 4, 3}, Solid(20, 20, clYellow), false);
  Surface expected = Background();
  expected.Fill({5, 6, 4, 3}, clYellow);
  EXPECT_EQ(Screen(), expected);
}

TEST_F(ImageTest, StretchedScalesThePictureOverItsBounds) {
  // Stretching the 2x2 checker over 6x4 gives each source pixel a 3x2 block: 6 / 2 = 3 columns and
  // 4 / 2 = 2 rows.
  AddImage({5, 6, 6, 4}, Checker(), true);
  Surface expected = Background();
  expected.Fill({5, 6, 3, 2}, clRed);
  expected.Fill({8, 6, 3, 2}, kGreen);
  expected.Fill({5, 8, 3, 2}, clBlue);
  expected.Fill({8, 8, 3, 2}, clWhite);
  EXPECT_EQ(Screen(), expected);
}

TEST_F(ImageTest, NewPictureOrStretchRepaints) {
  TImage& image = AddImage({5, 6, 4, 4}, Solid(2, 2, clYellow), false);
  ASSERT_EQ(Screen().At(5, 6), clYellow);
  image.SetPicture(Solid(2, 2, clAqua));
  EXPECT_EQ(Screen().At(5, 6), clAqua);
  // (8,9) is the image's last pixel, at offset (3,3), which lies outside the 2x2 picture. It keeps
  // the form colour until stretching spreads the picture over the whole 4x4 image.
  EXPECT_EQ(Screen().At(8, 9), kFormColor);
  image.SetStretch(true);
  EXPECT_EQ(Screen().At(8, 9), clAqua);
}

TEST_F(ImageTest, WithoutPictureItPaintsNothingAndStillTakesClicks) {
  // With an empty TBitmap the screen stays plain background, yet a click at (7,9), inside the
  // bounds, still reaches onClick.
  TImage& image = AddImage({5, 6, 10, 8}, TBitmap(), false);
  int clicks = 0;
  image.onClick = [&clicks](TComponent&) { ++clicks; };
  EXPECT_EQ(Screen(), Background());
  backend.Click({7, 9});
  application.ProcessFor(Milliseconds{10});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ImageTest, ClientAlignedImageFollowsAResizeOfTheForm) {
  TImage& image = AddImage({3, 3, 4, 4}, Checker(), true);
  // Client alignment replaces the bounds given in AddImage at once, before any events are
  // processed.
  image.SetAlign(TAlign::Client);
  EXPECT_EQ(image.BoundsRect(), (Rect{0, 0, kClientSize.width, kClientSize.height}));

  backend.Resize({60, 50});
  application.ProcessFor(Milliseconds{10});
  EXPECT_EQ(image.BoundsRect(), (Rect{0, 0, 60, 50}));
  const Surface& screen = Screen();
  ASSERT_EQ(screen.width, 60);
  ASSERT_EQ(screen.height, 50);
  // At 60x50 each checker pixel covers 30x25. So (29,24) is the last red pixel, (30,24) the first
  // green one, (29,25) the first blue one and (59,49) is white.
  EXPECT_EQ(screen.At(29, 24), clRed);
  EXPECT_EQ(screen.At(30, 24), kGreen);
  EXPECT_EQ(screen.At(29, 25), clBlue);
  EXPECT_EQ(screen.At(59, 49), clWhite);
}

// Stretching at any scale and clip gives each pixel its nearest source pixel, (x * w / W, y *
// h / H) from the area's top-left, and nothing outside the clip changes: shrinking, enlarging
// (repeated rows), 1:1, and areas that the clip or the surface cut.
TEST(StretchDrawTest, EachPixelTakesItsNearestSourcePixelWithinTheClip) {
  Surface picture(7, 5);
  // Each pixel holds x << 8 | y, so every source pixel has its own value and sampling the wrong
  // one shows as a wrong colour.
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) picture.At(x, y) = static_cast<TColor>(x << 8 | y);
  const TBitmap bitmap(picture);
  struct Case {
    Rect area;  // in canvas coordinates; the canvas origin is (3, 2)
    Rect clip;  // in surface coordinates
  };
  // The cases, in order: 1:1; enlarged almost threefold; shrunk; clipped to a window inside the
  // area; an area starting left of and above the surface; an area running past its right and
  // bottom edges; and a 1:1 draw cut down to a 3x2 clip.
  const std::vector<Case> cases = {
      {{0, 0, 7, 5}, {0, 0, 40, 30}},   {{1, 2, 20, 13}, {0, 0, 40, 30}},
      {{0, 0, 3, 2}, {0, 0, 40, 30}},   {{2, 1, 16, 4}, {6, 4, 9, 3}},
      {{-4, -3, 14, 11}, {0, 0, 40, 30}}, {{30, 20, 14, 11}, {0, 0, 40, 30}},
      {{0, 0, 7, 5}, {4, 3, 3, 2}},
  };
  const Point origin{3, 2};
  for (const Case& c : cases) {
    Surface surface(40, 30, clBlack);
    TCanvas canvas(surface, origin, c.clip);
    canvas.StretchDraw(c.area, bitmap);
    // Offsetting by the origin gives surface coordinates. For example, area (1,2,20,13) becomes
    // target (4,4,20,13), and pixel (10,4) samples source column (10 - 4) * 7 / 20 = 2, row 0.
    const Rect target = c.area.Offset(origin.x, origin.y);
    for (int y = 0; y < surface.height; ++y) {
      for (int x = 0; x < surface.width; ++x) {
        TColor expected = clBlack;
        // Pixels inside both the target and the clip must hold their nearest source pixel; every
        // other pixel must still be black.
        if (target.Intersect(c.clip).Contains({x, y}))
          expected = picture.At((x - target.left) * picture.width / target.width,
                                (y - target.top) * picture.height / target.height);
        ASSERT_EQ(surface.At(x, y), expected) << x << "," << y << " area " << c.area.left << ","
                                              << c.area.top << " " << c.area.width << "x" << c.area.height;
      }
    }
  }
}

}  // namespace
