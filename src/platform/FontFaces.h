#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Font.h"

// How a TFont is drawn here: the face asked of fontconfig and the size it is set at.
//
// The layout names Windows faces and gives character heights in pixels (the em height).
// Our own table picks a substitute face for each and keeps the pixel heights the layout was
// drawn for; two old faces existed in fixed sizes only, and the layout relies on that.
struct FaceChoice {
  std::string family;  // asked of fontconfig
  bool bold = false;
  int emPixels = 0;                     // FreeType pixel size
  std::optional<int> fixedLineHeight;   // the line height when the old face had one size
};

FaceChoice ChooseFace(const TFont& font);

// One rendered glyph: an 8-bit coverage mask placed relative to the pen on the baseline.
struct Glyph {
  int width = 0;
  int rows = 0;
  int left = 0;     // from the pen to the mask's left column
  int top = 0;      // from the baseline up to the mask's top row
  int advance = 0;  // how far the pen moves on, in 1/64 pixel (unhinted, as the face designs it)
  std::vector<std::uint8_t> coverage;
};

// The vertical metrics of a face at one size, in pixels.
struct LineMetrics {
  int height = 0;    // from one line's top to the next one's
  int baseline = 0;  // from a line's top down to its baseline
  int underlineOffset = 1;     // below the baseline
  int underlineThickness = 1;
};

// Faces and glyphs through FreeType, found by fontconfig and kept for the life of the
// object: a face per font file, sized per request, and a cache of rendered glyphs.
// A font with no face on the system measures as empty and draws nothing.
class FontFaces {
 public:
  FontFaces();
  ~FontFaces();
  FontFaces(const FontFaces&) = delete;
  FontFaces& operator=(const FontFaces&) = delete;

  LineMetrics Metrics(const TFont& font);
  // The glyph of a Unicode code point; a missing character gives the face's missing glyph.
  const Glyph& GlyphOf(const TFont& font, char32_t codePoint);

 private:
  struct State;
  std::unique_ptr<State> state_;
};
