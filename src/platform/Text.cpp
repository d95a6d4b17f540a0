#include "platform/Text.h"

#include <cctype>

#include "platform/FontFaces.h"

namespace {

// The faces of every text drawn by the program, opened on first use.
FontFaces& Faces() {
  static FontFaces faces;
  return faces;
}

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the UTF-8 sequence at `at` and moves past it; a malformed one reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  const int continuation = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (continuation < 0) return kReplacementCharacter;
  char32_t codePoint = lead & (0x3Fu >> continuation);
  for (int i = 0; i < continuation; ++i) {
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
      return kReplacementCharacter;
    }
    codePoint = codePoint << 6 | (static_cast<unsigned char>(text[at++]) & 0x3Fu);
  }
  return codePoint;
}

int RoundFromSixtyFourths(int value) { return (value + 32) >> 6; }

// Calls `visit(glyph, byteOffset, penX, nextPenX)` for each character, the pen starting at 0,
// and returns the width of the text. The pen moves by the face's own fractional advances
// and each glyph lands on the nearest pixel, so that widths stay those the face was designed
// to (Liberation Sans measures as Arial does).
template <class Visit>
int ForEachGlyph(const TFont& font, std::string_view text, Visit visit) {
  int pen = 0;  // in 1/64 pixel
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t offset = at;
    const Glyph& glyph = Faces().GlyphOf(font, NextCodePoint(text, at));
    const int next = pen + glyph.advance;
    visit(glyph, offset, RoundFromSixtyFourths(pen), RoundFromSixtyFourths(next));
    pen = next;
  }
  return RoundFromSixtyFourths(pen);
}

TColor Blend(TColor under, TColor over, unsigned alpha) {
  const auto mix = [alpha](unsigned a, unsigned b) {
    return static_cast<std::uint8_t>((a * (255 - alpha) + b * alpha + 127) / 255);
  };
  return RGB(mix(RedOf(under), RedOf(over)), mix(GreenOf(under), GreenOf(over)),
             mix(BlueOf(under), BlueOf(over)));
}

// Blends the glyph's coverage mask in `color` with the mask's top-left at `at`.
void BlendGlyph(Surface& surface, const Rect& clip, const Glyph& glyph, Point at, TColor color) {
  const Rect visible = Rect{at.x, at.y, glyph.width, glyph.rows}.Intersect(clip);
  for (int y = visible.top; y < visible.Bottom(); ++y) {
    for (int x = visible.left; x < visible.Right(); ++x) {
      const auto index = static_cast<std::size_t>((y - at.y) * glyph.width + (x - at.x));
      const unsigned alpha = glyph.coverage[index];
      if (alpha != 0) surface.At(x, y) = Blend(surface.At(x, y), color, alpha);
    }
  }
}

AcceleratorCaption Shown(std::string_view text, Ampersands ampersands) {
  if (ampersands == Ampersands::MarkAccelerator) return ParseAccelerator(text);
  return {std::string(text), std::nullopt};
}

}  // namespace

AcceleratorCaption ParseAccelerator(std::string_view caption) {
  AcceleratorCaption parsed;
  for (std::size_t at = 0; at < caption.size(); ++at) {
    if (caption[at] == '&' && at + 1 < caption.size()) {
      ++at;
      if (caption[at] != '&' && !parsed.marked) parsed.marked = parsed.text.size();
    }
    parsed.text += caption[at];
  }
  return parsed;
}

char AcceleratorLetter(std::string_view caption) {
  const AcceleratorCaption parsed = ParseAccelerator(caption);
  if (!parsed.marked) return 0;
  return static_cast<char>(std::tolower(static_cast<unsigned char>(parsed.text[*parsed.marked])));
}

std::optional<std::string> MissingFace(const TFont& font) { return Faces().MissingFace(font); }

int LineHeight(const TFont& font) { return Faces().Metrics(font).height; }

Size MeasureText(const TFont& font, std::string_view text, Ampersands ampersands) {
  const int width = ForEachGlyph(font, Shown(text, ampersands).text, [](auto&&...) {});
  return {width, LineHeight(font)};
}

void DrawText(Surface& surface, const Rect& clip, Point topLeft, const TFont& font,
              std::string_view text, Ampersands ampersands) {
  const Rect area = clip.Intersect(surface.Bounds());
  if (area.Empty()) return;
  const LineMetrics metrics = Faces().Metrics(font);
  const int baseline = topLeft.y + metrics.baseline;
  const AcceleratorCaption shown = Shown(text, ampersands);
  const auto draw = [&](const Glyph& glyph, std::size_t offset, int penX, int nextPenX) {
    const int x = topLeft.x + penX;
    BlendGlyph(surface, area, glyph, {x + glyph.left, baseline - glyph.top}, font.color);
    if (offset == shown.marked) {
      const Rect underline{x, baseline + metrics.underlineOffset, nextPenX - penX,
                           metrics.underlineThickness};
      surface.Fill(underline.Intersect(area), font.color);
    }
  };
  ForEachGlyph(font, shown.text, draw);
}

std::vector<std::string_view> WrapText(const TFont& font, std::string_view text, int width,
                                       Ampersands ampersands) {
  std::vector<std::string_view> lines;
  std::size_t lineStart = 0;
  std::optional<std::size_t> lineEnd;  // end of the last word that fits on the current line
  std::size_t wordStart = 0;
  while (true) {
    const std::size_t wordEnd = std::min(text.find(' ', wordStart), text.size());
    const std::string_view candidate = text.substr(lineStart, wordEnd - lineStart);
    if (lineEnd && MeasureText(font, candidate, ampersands).width > width) {
      lines.push_back(text.substr(lineStart, *lineEnd - lineStart));
      lineStart = std::min(text.find_first_not_of(' ', *lineEnd), text.size());
      if (lineStart == text.size()) return lines;
      lineEnd.reset();
      wordStart = lineStart;
      continue;
    }
    lineEnd = wordEnd;
    if (wordEnd == text.size()) break;
    wordStart = wordEnd + 1;
  }
  lines.push_back(text.substr(lineStart, *lineEnd - lineStart));
  return lines;
}
