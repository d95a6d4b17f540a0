#include "platform/Image.h"

#include <utility>

void TImage::SetPicture(TBitmap picture) {
  picture_ = std::move(picture);
  Invalidate();
}

void TImage::SetStretch(bool stretch) {
  if (stretch == stretch_) return;
  stretch_ = stretch;
  Invalidate();
}

// A stretched picture covers the bounds; an unstretched one when it is at least as large.
bool TImage::Opaque() const {
  if (picture_.Empty()) return false;
  return stretch_ || (picture_.Width() >= Width() && picture_.Height() >= Height());
}

void TImage::Paint(TCanvas& canvas) {
  if (picture_.Empty()) return;
  if (stretch_) {
    canvas.StretchDraw({0, 0, Width(), Height()}, picture_);
  } else {
    canvas.Draw(0, 0, picture_);
  }
}
