/*
 * Paints a button face that shows a picture beside its caption, both centred together as one
 * group, and falls back to the plain button face when there is no picture. A disabled button reads
 * its picture from the columns just right of the enabled one. The colour of that picture's
 * bottom-left pixel counts as transparent and is skipped.
 */
#include "platform/BitBtn.h"

#include <utility>

namespace {

// Pixels between the picture and the caption.
constexpr int kGlyphSpacing = 4;

}  // namespace

void TBitBtn::SetGlyph(TBitmap glyph) {
  glyph_ = std::move(glyph);
  Invalidate();
}

void TBitBtn::PaintFace(TCanvas& canvas, const Rect& face) {
  const Size image = ImageSize();
  if (image.width <= 0 || image.height <= 0) {
    TButton::PaintFace(canvas, face);
    return;
  }
  const Size text = Caption().empty() ? Size{} : CaptionExtent(canvas);
  const int spacing = Caption().empty() ? 0 : kGlyphSpacing;
  // The picture and the caption are centred together as one group.
  const int left = face.left + (face.width - image.width - spacing - text.width) / 2;
  DrawGlyph(canvas, {left, face.top + (face.height - image.height) / 2});
  if (!Caption().empty()) {
    DrawCaption(canvas, {left + image.width + spacing, face.top + (face.height - text.height) / 2});
  }
}

void TBitBtn::DrawGlyph(TCanvas& canvas, Point topLeft) const {
  const Size image = ImageSize();
  const int sourceLeft = Enabled() ? 0 : image.width;
  // Each pixel equal to this bottom-left colour is left unpainted, so the face shows through.
  const TColor transparent = glyph_.At(sourceLeft, image.height - 1);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const TColor color = glyph_.At(sourceLeft + x, y);
      if (color != transparent) canvas.SetPixel(topLeft.x + x, topLeft.y + y, color);
    }
  }
}
