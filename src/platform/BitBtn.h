#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include "platform/Bitmap.h"
#include "platform/Button.h"

// A push button with a picture left of its caption. The glyph holds two images side by side,
// each half its width and all its height: the left one for the enabled button, the right one
// for the disabled button. The colour of an image's bottom-left pixel is transparent.
class TBitBtn : public TButton {
 public:
  using TButton::TButton;

  const TBitmap& Glyph() const { return glyph_; }
  void SetGlyph(TBitmap glyph);

 protected:
  void PaintFace(TCanvas& canvas, const Rect& face) override;

 private:
  // Draws the image for the current state with its top-left at `topLeft`.
  void DrawGlyph(TCanvas& canvas, Point topLeft) const;
  Size ImageSize() const { return {glyph_.Width() / 2, glyph_.Height()}; }

  TBitmap glyph_;
};
