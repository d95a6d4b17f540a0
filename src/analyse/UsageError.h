#pragma once
#ifndef DRAWPOKER_LAYER_ANALYSE
#error "analyse/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <stdexcept>
#include <string>
#include <string_view>

#include "terminal/Printable.h"

// A command line the analyser cannot follow; its message is the one line the user sees.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An argument quoted in that line: short and printable whatever it holds, so that a line
// break, an escape sequence or a huge argument cannot reach the terminal whole.
inline std::string Quoted(std::string_view argument) {
  constexpr std::size_t kShownCharacters = 40;
  return "'" + Printable(argument, kShownCharacters) + "'";
}
