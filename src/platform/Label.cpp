/*
 * Implements a caption control whose setters mark its area dirty and, while AutoSize is on, refit
 * its bounds through AdjustBounds. Font and colour fall back to the form's until the label is
 * given its own. Lines feeds both AdjustBounds and Paint, so a wrapped label measures and paints
 * the same breaks at its current width.
 */
#include "platform/Label.h"

#include <algorithm>

#include "platform/Form.h"

void TLabel::SetCaption(std::string_view caption) {
  if (caption == caption_) return;
  // Marks the area the old text covers before the caption changes, so it is repainted even if
  // AdjustBounds then shrinks the bounds.
  Invalidate();
  caption_ = caption;
  AdjustBounds();
}

const TFont& TLabel::Font() const { return font_ ? *font_ : Form().Font(); }

void TLabel::SetFont(const TFont& font) {
  font_ = font;
  Invalidate();
  AdjustBounds();
}

TColor TLabel::Color() const { return color_.value_or(Form().Color()); }

void TLabel::SetColor(TColor color) {
  color_ = color;
  Invalidate();
}

void TLabel::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  Invalidate();
}

void TLabel::SetAutoSize(bool autoSize) {
  if (autoSize == autoSize_) return;
  autoSize_ = autoSize;
  // Switching AutoSize off changes nothing shown, so nothing is invalidated; AdjustBounds returns
  // at once in that case.
  AdjustBounds();
}

void TLabel::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Invalidate();
}

void TLabel::SetWordWrap(bool wordWrap) {
  if (wordWrap == wordWrap_) return;
  wordWrap_ = wordWrap;
  Invalidate();
  AdjustBounds();
}

void TLabel::SetShowAccelChar(bool show) {
  if (show == showAccelChar_) return;
  showAccelChar_ = show;
  Invalidate();
  AdjustBounds();
}

Ampersands TLabel::AmpersandMode() const {
  return showAccelChar_ ? Ampersands::MarkAccelerator : Ampersands::Literal;
}

std::vector<std::string_view> TLabel::Lines() const {
  if (wordWrap_) return WrapText(Font(), caption_, Width(), AmpersandMode());
  return {caption_};
}

// Fits the label to its text as the old desktop does: a wrapped label keeps its lines but
// takes the width of the widest one, which may be wider than before when a single word does
// not fit; the right edge stays put for right-justified text, else the left edge.
void TLabel::AdjustBounds() {
  if (!autoSize_) return;
  const TFont& font = Font();
  int widest = 0;
  const std::vector<std::string_view> lines = Lines();
  for (const std::string_view line : lines) {
    widest = std::max(widest, MeasureText(font, line.empty() ? " " : line, AmpersandMode()).width);
  }
  Rect fitted = BoundsRect();
  fitted.width = widest;
  // At least one line's height, even when the wrap yields no lines.
  fitted.height = LineHeight(font) * static_cast<int>(std::max<std::size_t>(lines.size(), 1));
  // Example: bounds with left 10 and width 50 (right edge 60), holding text 30 wide, get left 30,
  // so the right edge stays at 60.
  if (alignment_ == TAlignment::RightJustify) fitted.left = BoundsRect().Right() - fitted.width;
  SetBounds(fitted);
}

void TLabel::Paint(TCanvas& canvas) {
  if (!transparent_) {
    canvas.brush.color = Color();
    canvas.FillRect({0, 0, Width(), Height()});
  }
  canvas.font = Font();
  const int lineHeight = LineHeight(canvas.font);
  int y = 0;
  for (const std::string_view line : Lines()) {
    // Negative when the line is wider than the label, which puts right-justified and centred text
    // left of the label's edge.
    const int spare = Width() - canvas.TextExtent(line, AmpersandMode()).width;
    const int x = alignment_ == TAlignment::LeftJustify    ? 0
                  : alignment_ == TAlignment::RightJustify ? spare
                                                           : spare / 2;
    canvas.TextOut(x, y, line, AmpersandMode());
    y += lineHeight;
  }
}
