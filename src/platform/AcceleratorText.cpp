/*
 * Removes the "&" markers from a caption and records where the accelerator letter ends up in the
 * shown text; AcceleratorOf lower-cases that letter so it can be matched to a key.
 */
#include "platform/AcceleratorText.h"

#include <cctype>

AcceleratorText ParseAccelerator(std::string_view caption) {
  AcceleratorText parsed;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // A trailing "&" is no marker and is kept as text, so "Go&" shows "Go&" with nothing
    // underlined.
    const bool marker = caption[i] == '&' && i + 1 < caption.size();
    if (marker) ++i;
    // The first single "&" marks the letter after it; "&&" only stands for "&".
    if (marker && caption[i] != '&' && !parsed.underlined) parsed.underlined = parsed.text.size();
    parsed.text.push_back(caption[i]);
  }
  return parsed;
}

std::optional<char> AcceleratorOf(std::string_view caption) {
  const AcceleratorText parsed = ParseAccelerator(caption);
  if (!parsed.underlined) return std::nullopt;
  return static_cast<char>(std::tolower(static_cast<unsigned char>(parsed.text[*parsed.underlined])));
}
