#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Font.h"

// How a TFont is drawn here: the face it is drawn in and the size it is set at.
//
// The layout names Windows faces and gives character heights in pixels (the em height).
// Our own table picks a substitute face for each and keeps the pixel heights the layout was
// drawn for; two old faces existed in fixed sizes only, and the layout relies on that.
struct FaceChoice {
  std::string family;  // a known file's face, else asked of fontconfig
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

// A face whose file is known: opened directly, without fontconfig.
struct KnownFace {
  std::string_view family;
  bool bold = false;
  std::string_view path;
  std::string_view package;  // the Debian package that installs it
};

// The files Debian's font packages install for the faces the layout draws in.
extern const std::span<const KnownFace> kKnownFaces;

// Faces and glyphs through FreeType, kept for the life of the object: a face per font file,
// sized per request, and a cache of rendered glyphs. A face in `known` is opened from its
// file; any other, or one whose file is missing or holds another face, is found by
// fontconfig. A font with no face on the system measures as empty and draws nothing.
class FontFaces {
 public:
  explicit FontFaces(std::span<const KnownFace> known = kKnownFaces);
  ~FontFaces();
  FontFaces(const FontFaces&) = delete;
  FontFaces& operator=(const FontFaces&) = delete;

  LineMetrics Metrics(const TFont& font);
  // The glyph of a Unicode code point; a missing character gives the face's missing glyph.
  const Glyph& GlyphOf(const TFont& font, char32_t codePoint);
  // The file the font is drawn from; empty when it has no face.
  std::string FileOf(const TFont& font);
  // When the font has no face on the system, a line saying which face is missing and what to
  // install; nothing when it can be drawn.
  std::optional<std::string> MissingFace(const TFont& font);

 private:
  struct State;
  std::unique_ptr<State> state_;
};
