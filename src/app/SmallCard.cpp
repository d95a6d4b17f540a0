#include "app/SmallCard.h"

#include <array>
#include <string>

#include "app/HoldText.h"
#include "platform/Canvas.h"

namespace {

constexpr TColor kFace = clWhite;
constexpr TColor kEdge = RGB(96, 96, 96);
constexpr TColor kRed = RGB(208, 0, 0);
constexpr TColor kBlack = clBlack;
// The rank and the suit each take this share of the card's height.
constexpr int kGlyphPercent = 38;

// A one-pixel edge around the white face, the rank above the suit, each centred.
void DrawFace(TCanvas& canvas, cdCardDeck code, Size size) {
  const int w = size.width;
  const int h = size.height;
  canvas.brush.color = kFace;
  canvas.FillRect({1, 1, w - 2, h - 2});
  canvas.HorizontalLine(1, 0, w - 2, kEdge);
  canvas.HorizontalLine(1, h - 1, w - 2, kEdge);
  canvas.VerticalLine(0, 1, h - 2, kEdge);
  canvas.VerticalLine(w - 1, 1, h - 2, kEdge);
  const int suit = CardSuit(code);
  if (suit == 0) return;
  const TColor ink = suit == 2 || suit == 4 ? kRed : kBlack;
  const int glyph = h * kGlyphPercent / 100;
  const auto centred = [&](const std::string& text, int top) {
    const int width = canvas.TextExtent(text).width;
    canvas.TextOut((w - width) / 2, top, text);
  };
  canvas.font = {"Tahoma", glyph, true, ink};
  centred(RankText(code), h * 8 / 100);
  canvas.font = {"Tahoma", glyph, false, ink};
  centred(SuitSymbol(code), h * 50 / 100);
}

}  // namespace

const TBitmap& TSmallCard::Faces::Face(cdCardDeck code, Size size) {
  const auto key = std::make_tuple(code, size.width, size.height);
  if (const auto found = drawn_.find(key); found != drawn_.end()) return found->second;
  Surface face(size.width, size.height, kFace);
  TCanvas canvas(face, {0, 0}, face.Bounds());
  DrawFace(canvas, code, size);
  return drawn_.emplace(key, TBitmap(std::move(face))).first->second;
}

void TSmallCard::SetValue(cdCardDeck code) {
  if (code == value_) return;
  value_ = code;
  Invalidate();
}

// The corner pixels keep what lies under the card, so that it looks rounded on any background.
void TSmallCard::Paint(TCanvas& canvas) {
  if (value_ == 0) return;
  const Size size{Width(), Height()};
  const TColor background = canvas.Pixel(0, 0);
  if (faces_ != nullptr) {
    canvas.Draw(0, 0, faces_->Face(value_, size));
  } else {
    DrawFace(canvas, value_, size);
  }
  const std::array<Point, 4> corners{{{0, 0}, {size.width - 1, 0}, {0, size.height - 1},
                                      {size.width - 1, size.height - 1}}};
  for (const Point corner : corners) canvas.SetPixel(corner.x, corner.y, background);
}
