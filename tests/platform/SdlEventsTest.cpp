/*
 * Checks that TranslateSdlEvent turns SDL events into the layer's Event values: key presses with
 * their modifiers, mouse buttons, the vertical wheel, window resize and close, and quit, while
 * every other event gives an empty result. Each case builds an SDL_Event by hand, with KeyDown
 * supplying a key press for window 7. Each event is passed with the fixed time kNow, against which
 * its 32-bit stamp is widened.
 */
#include "platform/sdl/SdlEvents.h"

#include <gtest/gtest.h>

namespace {

// The back end's current time for every call; KeyDown's stamp of 4990 sits 10 ms before it.
constexpr Milliseconds kNow{5000};

// Builds a key press for window 7 stamped 4990; mod defaults to no modifiers, so plain keys need
// only a code.
SDL_Event KeyDown(SDL_Keycode code, Uint16 mod = KMOD_NONE) {
  SDL_Event sdl{};
  sdl.key.type = SDL_KEYDOWN;
  sdl.key.windowID = 7;
  sdl.key.timestamp = 4990;
  sdl.key.keysym.sym = code;
  sdl.key.keysym.mod = mod;
  return sdl;
}

TEST(SdlEvents, KeysBecomeTheLayersKeysWithModifiers) {
  struct Case {
    SDL_Keycode code;
    Uint16 mod;
    Key key;
    char character;
    KeyModifiers modifiers;
  };
  // Lock keys (caps, num) are expected to add no modifier, and left and right variants of a
  // modifier count alike. Keypad plus, minus and enter give the same results as the main keys, and
  // named keys carry character 0.
  const Case cases[] = {
      {SDLK_d, KMOD_LALT, Key::Character, 'd', {.alt = true}},
      {SDLK_d, KMOD_RSHIFT | KMOD_CAPS, Key::Character, 'd', {.shift = true}},
      {SDLK_7, KMOD_LCTRL | KMOD_NUM, Key::Character, '7', {.ctrl = true}},
      {SDLK_EQUALS, KMOD_LCTRL | KMOD_LSHIFT, Key::Character, '=', {.shift = true, .ctrl = true}},
      {SDLK_PLUS, KMOD_RCTRL, Key::Character, '+', {.ctrl = true}},
      {SDLK_KP_PLUS, KMOD_LCTRL, Key::Character, '+', {.ctrl = true}},
      {SDLK_MINUS, KMOD_LCTRL, Key::Character, '-', {.ctrl = true}},
      {SDLK_KP_MINUS, KMOD_LCTRL, Key::Character, '-', {.ctrl = true}},
      {SDLK_RETURN, KMOD_NONE, Key::Return, 0, {}},
      {SDLK_KP_ENTER, KMOD_NONE, Key::Return, 0, {}},
      {SDLK_ESCAPE, KMOD_NONE, Key::Escape, 0, {}},
      {SDLK_TAB, KMOD_LSHIFT, Key::Tab, 0, {.shift = true}},
      {SDLK_SPACE, KMOD_NONE, Key::Space, 0, {}},
      {SDLK_LEFT, KMOD_NONE, Key::Left, 0, {}},
      {SDLK_DOWN, KMOD_NONE, Key::Down, 0, {}},
      {SDLK_PAGEUP, KMOD_NONE, Key::PageUp, 0, {}},
      {SDLK_END, KMOD_NONE, Key::End, 0, {}},
      {SDLK_F2, KMOD_NONE, Key::F2, 0, {}},
  };
  for (const Case& c : cases) {
    const auto event = TranslateSdlEvent(KeyDown(c.code, c.mod), kNow);
    // ASSERT rather than EXPECT, so an empty result stops the case before the checks below
    // dereference it; the key code names the failing case.
    ASSERT_TRUE(event) << c.code;
    EXPECT_EQ(event->kind, Event::Kind::KeyDown);
    EXPECT_EQ(event->window, 7u);
    EXPECT_EQ(event->key, c.key) << c.code;
    EXPECT_EQ(event->character, c.character) << c.code;
    EXPECT_EQ(event->modifiers, c.modifiers) << c.code;
  }
}

TEST(SdlEvents, EventsTheLayerDoesNotUseAreDropped) {
  SDL_Event text{};
  text.text.type = SDL_TEXTINPUT;
  SDL_Event keyUp = KeyDown(SDLK_d);
  keyUp.type = SDL_KEYUP;
  SDL_Event focus{};
  focus.window.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  SDL_Event sideways{};
  sideways.wheel.type = SDL_MOUSEWHEEL;
  sideways.wheel.x = 1;
  SDL_Event backButton{};
  backButton.button.type = SDL_MOUSEBUTTONDOWN;
  backButton.button.button = SDL_BUTTON_X1;
  // Each of these must give no event: text input, a key release, F1, a modifier pressed alone,
  // focus gain, a sideways wheel and the X1 button. The type printed names any that leaks through.
  for (const SDL_Event& sdl : {text, keyUp, KeyDown(SDLK_F1), KeyDown(SDLK_LALT), focus, sideways, backButton})
    EXPECT_FALSE(TranslateSdlEvent(sdl, kNow)) << sdl.type;
}

TEST(SdlEvents, MouseEventsKeepClientCoordinatesAndWheelStepsPointAwayFromTheUser) {
  SDL_Event press{};
  press.button.type = SDL_MOUSEBUTTONDOWN;
  press.button.windowID = 3;
  press.button.button = SDL_BUTTON_RIGHT;
  press.button.x = 12;
  press.button.y = 34;
  const auto down = TranslateSdlEvent(press, kNow);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->kind, Event::Kind::MouseDown);
  EXPECT_EQ(down->window, 3u);
  EXPECT_EQ(down->button, MouseButton::Right);
  EXPECT_EQ(down->position, (Point{12, 34}));

  SDL_Event wheel{};
  wheel.wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.windowID = 3;
  wheel.wheel.y = 2;
  // With the flipped direction the expected step is the negation of y, so 2 becomes -2; the
  // position is taken from mouseX and mouseY.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  wheel.wheel.mouseX = 5;
  wheel.wheel.mouseY = 6;
  const auto scrolled = TranslateSdlEvent(wheel, kNow);
  ASSERT_TRUE(scrolled);
  EXPECT_EQ(scrolled->wheel, -2);
  EXPECT_EQ(scrolled->position, (Point{5, 6}));
}

TEST(SdlEvents, WindowEventsAndQuit) {
  SDL_Event resized{};
  resized.window.type = SDL_WINDOWEVENT;
  resized.window.windowID = 4;
  resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resized.window.data1 = 900;
  resized.window.data2 = 700;
  const auto resize = TranslateSdlEvent(resized, kNow);
  ASSERT_TRUE(resize);
  EXPECT_EQ(resize->kind, Event::Kind::Resize);
  EXPECT_EQ(resize->size, (Size{900, 700}));

  // Only the event code differs from the resize, so window id 4 is expected to carry over to the
  // close request.
  SDL_Event close = resized;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  EXPECT_EQ(TranslateSdlEvent(close, kNow)->kind, Event::Kind::CloseRequest);
  EXPECT_EQ(TranslateSdlEvent(close, kNow)->window, 4u);

  SDL_Event quit{};
  quit.quit.type = SDL_QUIT;
  EXPECT_EQ(TranslateSdlEvent(quit, kNow)->kind, Event::Kind::Quit);
  // Quit belongs to no window, so its window is 0.
  EXPECT_EQ(TranslateSdlEvent(quit, kNow)->window, 0u);
}

TEST(SdlEvents, TimestampsAreWidenedOntoTheBackEndClock) {
  EXPECT_EQ(TranslateSdlEvent(KeyDown(SDLK_d), kNow)->time, Milliseconds(4990));
  // Past 2^32 ms SDL's 32-bit stamp wraps; the event is still 10 ms before now.
  const Milliseconds late{(Milliseconds::rep{1} << 32) + 3};
  SDL_Event wrapped = KeyDown(SDLK_d);
  wrapped.key.timestamp = 0xFFFFFFF9u;
  // 0xFFFFFFF9 is 2^32 - 7 and late is 2^32 + 3, so the widened stamp must land 10 ms before late
  // rather than a whole wrap away.
  EXPECT_EQ(TranslateSdlEvent(wrapped, late)->time, late - Milliseconds(10));
}

}  // namespace
