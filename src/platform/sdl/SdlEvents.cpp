/*
 * Turns one SDL event into the layer's Event, or into nothing when the layer has no use for it.
 * TranslateSdlEvent picks a helper by the SDL event type, and each helper builds its Event through
 * Stamped, which widens SDL's 32-bit timestamp against the caller's 64-bit clock. Buttons, keys
 * and window events outside the sets mapped here give nothing, and the caller skips them. The code
 * keeps no state: every result depends only on the arguments.
 */
#include "platform/sdl/SdlEvents.h"

#include <cstdint>

namespace {

// SDL stamps events with the low 32 bits of the same millisecond clock as SDL_GetTicks64.
Milliseconds Widen(Uint32 timestamp, Milliseconds now) {
  // The unsigned difference wraps correctly across a rollover of the low bits. For example, now
  // 0x100000005 gives low 5, and a timestamp of 0xFFFFFFFE gives 5 - 0xFFFFFFFE, which wraps to 7,
  // so the event time is now - 7.
  const auto low = static_cast<std::uint32_t>(now.count());
  return now - Milliseconds(static_cast<std::uint32_t>(low - timestamp));
}

Event Stamped(Event::Kind kind, WindowId window, Uint32 timestamp, Milliseconds now) {
  Event event;
  event.kind = kind;
  event.window = window;
  event.time = Widen(timestamp, now);
  return event;
}

// Other buttons, such as the side buttons X1 and X2, give nothing, so FromButton drops their
// events.
std::optional<MouseButton> ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    default: return std::nullopt;
  }
}

// Letters and digits by the layout's key codes, so D is D on every keyboard layout; and the
// signs of the zoom keys, wherever the layout has them.
std::optional<char> CharacterOf(SDL_Keycode code) {
  // SDL's key codes for these keys equal their ASCII codes, so the cast yields 'a' to 'z' (always
  // lower case, whatever Shift is doing) or '0' to '9'.
  if ((code >= SDLK_a && code <= SDLK_z) || (code >= SDLK_0 && code <= SDLK_9)) return static_cast<char>(code);
  switch (code) {
    case SDLK_PLUS:
    case SDLK_KP_PLUS: return '+';
    case SDLK_EQUALS: return '=';
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return '-';
    default: return std::nullopt;
  }
}

std::optional<Key> KeyOf(SDL_Keycode code) {
  // Checked first, so every code that CharacterOf maps, keypad plus and minus included, becomes
  // Key::Character rather than a named key.
  if (CharacterOf(code)) return Key::Character;
  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_F2: return Key::F2;
    default: return std::nullopt;
  }
}

std::optional<Event> FromButton(const SDL_MouseButtonEvent& sdl, Milliseconds now) {
  const auto button = ButtonOf(sdl.button);
  if (!button) return std::nullopt;
  const auto kind = sdl.type == SDL_MOUSEBUTTONDOWN ? Event::Kind::MouseDown : Event::Kind::MouseUp;
  Event event = Stamped(kind, sdl.windowID, sdl.timestamp, now);
  event.position = {sdl.x, sdl.y};
  event.button = *button;
  return event;
}

Event FromMotion(const SDL_MouseMotionEvent& sdl, Milliseconds now) {
  Event event = Stamped(Event::Kind::MouseMove, sdl.windowID, sdl.timestamp, now);
  event.position = {sdl.x, sdl.y};
  return event;
}

std::optional<Event> FromWheel(const SDL_MouseWheelEvent& sdl, Milliseconds now) {
  // With a flipped (natural) scroll direction SDL reports the opposite sign, and negating it gives
  // the player's gesture the same sign either way.
  const int steps = sdl.direction == SDL_MOUSEWHEEL_FLIPPED ? -sdl.y : sdl.y;
  if (steps == 0) return std::nullopt;  // a sideways scroll
  Event event = Stamped(Event::Kind::MouseWheel, sdl.windowID, sdl.timestamp, now);
  event.position = {sdl.mouseX, sdl.mouseY};
  event.wheel = steps;
  return event;
}

std::optional<Event> FromKey(const SDL_KeyboardEvent& sdl, Milliseconds now) {
  const auto key = KeyOf(sdl.keysym.sym);
  // Keys KeyOf does not map give no event, so their modifiers are never reported alone.
  if (!key) return std::nullopt;
  Event event = Stamped(Event::Kind::KeyDown, sdl.windowID, sdl.timestamp, now);
  event.key = *key;
  // The dereference holds because KeyOf returns Character only when CharacterOf has a value.
  if (*key == Key::Character) event.character = *CharacterOf(sdl.keysym.sym);
  const Uint16 mod = sdl.keysym.mod;
  // SDL's combined masks set each flag for either the left or the right key.
  event.modifiers = {(mod & KMOD_ALT) != 0, (mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0};
  return event;
}

// SIZE_CHANGED comes with every change of the client size, RESIZED only after some of them,
// so only the first is passed on.
std::optional<Event> FromWindow(const SDL_WindowEvent& sdl, Milliseconds now) {
  switch (sdl.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      Event event = Stamped(Event::Kind::Resize, sdl.windowID, sdl.timestamp, now);
      event.size = {sdl.data1, sdl.data2};
      return event;
    }
    case SDL_WINDOWEVENT_EXPOSED:
      return Stamped(Event::Kind::Expose, sdl.windowID, sdl.timestamp, now);
    case SDL_WINDOWEVENT_CLOSE:
      return Stamped(Event::Kind::CloseRequest, sdl.windowID, sdl.timestamp, now);
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<Event> TranslateSdlEvent(const SDL_Event& sdl, Milliseconds now) {
  switch (sdl.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return FromButton(sdl.button, now);
    case SDL_MOUSEMOTION: return FromMotion(sdl.motion, now);
    case SDL_MOUSEWHEEL: return FromWheel(sdl.wheel, now);
    case SDL_KEYDOWN: return FromKey(sdl.key, now);
    case SDL_WINDOWEVENT: return FromWindow(sdl.window, now);
    // Window 0 marks an event meant for no window.
    case SDL_QUIT: return Stamped(Event::Kind::Quit, 0, sdl.quit.timestamp, now);
    default: return std::nullopt;
  }
}
