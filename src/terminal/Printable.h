// Text from outside (an argument, the environment, a library's message) shown as part of one
// line on a terminal.
#pragma once
#ifndef DRAWPOKER_LAYER_TERMINAL
#error "terminal/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <cstddef>
#include <string>
#include <string_view>

// At most `limit` characters of `text`, then "..." when it was longer; control characters
// (line breaks and escape sequences among them) and bytes beyond ASCII shown as '?'.
std::string Printable(std::string_view text, std::size_t limit = 80);
