/*
 * Shows one card bitmap in a graphic control. SetValue loads the card's bitmap resource and, when
 * the control is visible on a showing form, repaints at once. Paint either stretches the picture
 * over the whole control or draws it at its own size with rounded corners.
 */
#include "app/CardDeck.h"

#include <array>

#include "platform/Form.h"

TCardDeck::TCardDeck(TComponent& owner) : TGraphicControl(owner) {
  SetHeight(kDefaultHeight);
  SetWidth(kDefaultWidth);
  // value_ starts at 0, so this call with 1 gets past the equality check and loads a picture.
  SetValue(1);
}

void TCardDeck::SetValue(cdCardDeck code) {
  if (code == value_) return;
  value_ = code;
  picture_ = LoadBitmapResource(CardResourceName(value_));
  // While hidden, only the picture changes; it is drawn at the next paint.
  if (!Visible() || !Form().Showing()) return;
  Invalidate();
  // Update draws the form's pending invalidations, so the new card is on screen before SetValue
  // returns.
  Form().Update();
}

void TCardDeck::SetStretch(bool stretch) {
  if (stretch == stretch_) return;
  if (!stretch) {
    // Only turning stretching off resets the size; turning it on keeps the current size for
    // StretchDraw.
    SetHeight(kDefaultHeight);
    SetWidth(kDefaultWidth);
  }
  stretch_ = stretch;
  Invalidate();
}

void TCardDeck::Paint(TCanvas& canvas) {
  if (picture_.Empty()) return;
  if (stretch_) {
    canvas.StretchDraw({0, 0, Width(), Height()}, picture_);
  } else {
    PaintWithRoundedCorners(canvas, picture_);
  }
}

// Draws the picture unscaled and gives each corner the colour found under the control's
// top-left corner, three pixels a corner, so that the card looks rounded on any background.
void TCardDeck::PaintWithRoundedCorners(TCanvas& canvas, const TBitmap& picture) {
  // Read before drawing, so it is the colour under the control and not the card's.
  const TColor background = canvas.Pixel(0, 0);
  canvas.Draw(0, 0, picture);
  const int w = picture.Width();
  const int h = picture.Height();
  // Three pixels at each of the four corners, in the order top-left, top-right, bottom-right,
  // bottom-left.
  const std::array<Point, 12> corners{{{0, 0}, {1, 0}, {0, 1},
                                       {w - 1, 0}, {w - 2, 0}, {w - 1, 1},
                                       {w - 1, h - 1}, {w - 2, h - 1}, {w - 1, h - 2},
                                       {0, h - 1}, {1, h - 1}, {0, h - 2}}};
  for (const Point corner : corners) canvas.SetPixel(corner.x, corner.y, background);
}
