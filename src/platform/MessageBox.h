#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <string_view>

class TApplication;

// Shows `text` in a modal box titled "Warning" with a warning icon and one "OK" button,
// centred on the screen, and returns when the user closes it: by OK, Enter, Esc or the
// window frame. Meanwhile input to the other windows is ignored; timers keep ticking.
void ShowWarning(TApplication& application, std::string_view text);
