#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <chrono>
#include <cstdint>

#include "platform/Geometry.h"

using Milliseconds = std::chrono::milliseconds;

// Identifies one window of the back end; 0 is never a window.
using WindowId = std::uint32_t;

enum class Key : std::uint8_t {
  Unknown,
  Character,  // a letter or digit, in Event::character (lower case)
  Return,
  Escape,
  Tab,
  Space,
  Left,
  Right,
  Up,
  Down,
  PageUp,
  PageDown,
  Home,
  End,
  F2,
};

struct KeyModifiers {
  bool alt = false;
  bool shift = false;
  bool ctrl = false;
  friend bool operator==(const KeyModifiers&, const KeyModifiers&) = default;
};

enum class MouseButton : std::uint8_t { Left, Middle, Right };

// One input or window event, as the back end delivers it to the layer.
struct Event {
  enum class Kind : std::uint8_t {
    MouseDown,
    MouseUp,
    MouseMove,
    MouseWheel,   // `wheel` steps, positive away from the user
    KeyDown,
    Resize,       // the client area is now `size`
    Expose,       // the window's pixels were lost and must be presented again
    CloseRequest, // the user asked to close the window through its frame
    Quit          // the program is asked to end (a signal); addressed to no window
  };

  Kind kind = Kind::MouseMove;
  WindowId window = 0;
  Milliseconds time{0};  // on the back end's monotonic clock
  Point position;        // client coordinates of the pointer
  MouseButton button = MouseButton::Left;
  int wheel = 0;
  Key key = Key::Unknown;
  char character = 0;
  KeyModifiers modifiers;
  Size size;
};
