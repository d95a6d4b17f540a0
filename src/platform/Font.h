#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <string>

#include "platform/Color.h"

// A font as the layout names it: a family, a height in pixels, a weight and a colour.
// Families the system lacks are drawn in a substitute face at the same pixel height.
struct TFont {
  std::string name = "MS Sans Serif";
  int height = 11;
  bool bold = false;
  TColor color = clBlack;
};
