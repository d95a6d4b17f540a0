#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <string_view>

#include "platform/Bitmap.h"
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Geometry.h"
#include "platform/Surface.h"
#include "platform/Text.h"

enum class TBrushStyle { Solid, Clear };
enum class TPenStyle { Solid, Clear };

struct TBrush {
  TColor color = clWhite;
  TBrushStyle style = TBrushStyle::Solid;
};

struct TPen {
  TColor color = clBlack;
  TPenStyle style = TPenStyle::Solid;
};

// A drawing surface for one control: a view of the form's framebuffer whose origin is the
// control's top-left corner and which never draws outside its clip rectangle. Coordinates
// passed to it are the control's own.
class TCanvas {
 public:
  // `origin` and `clip` are in surface coordinates.
  TCanvas(Surface& surface, Point origin, const Rect& clip);

  TBrush brush;
  TPen pen;
  TFont font;

  // The clip rectangle in the canvas's own coordinates.
  Rect ClipRect() const { return clip_.Offset(-origin_.x, -origin_.y); }

  // Fills `area` with the brush colour, whatever the brush style.
  void FillRect(const Rect& area);
  // Outlines `area` with a one-pixel pen and fills its inside with the brush, each unless clear.
  void Rectangle(const Rect& area);
  void HorizontalLine(int x, int y, int length, TColor color);
  void VerticalLine(int x, int y, int length, TColor color);

  // The pixel at (x, y), inside the clip or not; black off the surface.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);

  // Draws the bitmap unscaled with its top-left at (x, y).
  void Draw(int x, int y, const TBitmap& bitmap);
  // Draws the bitmap scaled into `area`, each target pixel taking its nearest source pixel.
  void StretchDraw(const Rect& area, const TBitmap& bitmap);

  // Draws one line of text in the canvas font with its top-left at (x, y).
  void TextOut(int x, int y, std::string_view text,
               Ampersands ampersands = Ampersands::Literal);
  // The width of one line of text in the canvas font, and the line height.
  Size TextExtent(std::string_view text, Ampersands ampersands = Ampersands::Literal) const;

 private:
  Rect ToSurface(const Rect& area) const { return area.Offset(origin_.x, origin_.y); }

  Surface& surface_;
  Point origin_;
  Rect clip_;
};
