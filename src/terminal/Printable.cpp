/*
 * Cuts text to `limit` bytes, turning each byte outside printable ASCII into '?'.
 */
#include "terminal/Printable.h"

std::string Printable(std::string_view text, std::size_t limit) {
  std::string shown;
  for (const char c : text.substr(0, limit)) shown += c >= ' ' && c <= '~' ? c : '?';
  return text.size() > limit ? shown + "..." : shown;
}
