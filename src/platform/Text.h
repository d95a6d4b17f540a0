#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Font.h"
#include "platform/Geometry.h"
#include "platform/Surface.h"

// Text in a TFont: measuring, wrapping and drawing UTF-8 strings, one line at a time.
// Lines are LineHeight pixels apart; a line's width is the sum of its characters' advances.

// How "&" in a caption is taken: literally, or as the marker of the accelerator letter that
// follows it ("&Deal" shows "Deal" with the D underlined; "&&" shows one "&").
enum class Ampersands { Literal, MarkAccelerator };

struct AcceleratorCaption {
  std::string text;                   // the caption as shown
  std::optional<std::size_t> marked;  // byte offset in `text` of the underlined letter
};
AcceleratorCaption ParseAccelerator(std::string_view caption);
// The accelerator letter of a caption in lower case, or 0 when it has none.
char AcceleratorLetter(std::string_view caption);

// When no face on the system can draw `font`, a line saying which face is missing and what to
// install; nothing when it can be drawn.
std::optional<std::string> MissingFace(const TFont& font);

int LineHeight(const TFont& font);
// Width of the text and height of one line.
Size MeasureText(const TFont& font, std::string_view text,
                 Ampersands ampersands = Ampersands::Literal);
// Draws one line with its top-left at `topLeft`, anti-aliased in the font colour, touching
// no pixel outside `clip` (both in surface coordinates).
void DrawText(Surface& surface, const Rect& clip, Point topLeft, const TFont& font,
              std::string_view text, Ampersands ampersands = Ampersands::Literal);
// Breaks the text at spaces into lines no wider than `width`; a word wider than that stays
// whole on a line of its own. The lines are views into `text`.
std::vector<std::string_view> WrapText(const TFont& font, std::string_view text, int width,
                                       Ampersands ampersands = Ampersands::Literal);
