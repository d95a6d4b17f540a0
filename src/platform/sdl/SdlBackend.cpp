#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/PosixShell.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/X11Errors.h"
#include "terminal/Printable.h"

namespace {

constexpr Milliseconds kDoubleClickTime{500};

// The display systems the environment names, as SDL video driver names with their variables.
struct DisplaySystem {
  const char* driver;
  const char* variable;
};
constexpr DisplaySystem kDisplaySystems[] = {{"x11", "DISPLAY"}, {"wayland", "WAYLAND_DISPLAY"}};

// libwayland finds a socket named by a relative WAYLAND_DISPLAY in XDG_RUNTIME_DIR; without
// that variable it cannot connect, and says so on stderr in a line of its own.
bool Reachable(const DisplaySystem& system) {
  const char* value = std::getenv(system.variable);
  if (value == nullptr) return false;
  return std::string_view(system.driver) != "wayland" || value[0] == '/' || std::getenv("XDG_RUNTIME_DIR") != nullptr;
}

// Only the systems the environment names are tried: SDL would otherwise fall back silently to
// its invisible 'offscreen' driver, and libwayland complains on stderr when it has no socket.
std::string DriversNamedByEnvironment() {
  std::string drivers;
  for (const DisplaySystem& system : kDisplaySystems)
    if (Reachable(system)) drivers += std::string(drivers.empty() ? "" : ",") + system.driver;
  return drivers;
}

std::string NoDisplayReason() {
  std::string tried;
  for (const DisplaySystem& system : kDisplaySystems) {
    const char* value = std::getenv(system.variable);
    if (value == nullptr) continue;
    tried += std::string(tried.empty() ? "" : ", ") + system.variable + "=" + Printable(value);
    if (!Reachable(system)) tried += " without XDG_RUNTIME_DIR";
  }
  const std::string why = Printable(SDL_GetError());
  const std::string reason = tried.empty() ? "neither DISPLAY nor WAYLAND_DISPLAY is set"
                                           : "no connection to " + tried + (why.empty() ? "" : " (" + why + ")");
  return "cannot open the display: " + reason;
}

// Hints that must be in place before SDL_Init.
void SetStartupHints(const std::string& drivers) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  // Present the window surface in software: no GL context, and the screen shows the frame's
  // pixels exactly.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A card game in a window: let the compositor and the screen saver do their work.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Every window's close button is reported on its own; SDL_QUIT then only means a signal.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // SDL's X11 code drops a left press that arrives within 10 ms of the window taking the
  // focus; under a click-to-focus window manager that is the player's first click.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

// SDL_Init opens an X input method, for which Xlib parses the locale's Compose table: about
// 8.8 ms of CPU, a quarter of the start-up, for typed text the game never takes. While this
// object lives Xlib is given an empty table; the variable is then put back exactly as it was,
// so that xdg-open and the browser it starts keep the player's own compose keys.
class EmptyComposeTable {
 public:
  EmptyComposeTable() {
    if (const char* value = std::getenv(kVariable)) saved_ = value;
    setenv(kVariable, "/dev/null", 1);
  }
  ~EmptyComposeTable() {
    if (saved_)
      setenv(kVariable, saved_->c_str(), 1);
    else
      unsetenv(kVariable);
  }
  EmptyComposeTable(const EmptyComposeTable&) = delete;
  EmptyComposeTable& operator=(const EmptyComposeTable&) = delete;

 private:
  static constexpr const char* kVariable = "XCOMPOSEFILE";
  std::optional<std::string> saved_;
};

bool InitVideo() {
  const EmptyComposeTable emptyCompose;
  return SDL_Init(SDL_INIT_VIDEO) == 0;
}

int ClampedMilliseconds(Milliseconds duration) {
  return static_cast<int>(std::clamp<Milliseconds::rep>(duration.count(), 0, INT_MAX));
}

}  // namespace

SdlBackend::SdlLibrary::~SdlLibrary() { SDL_Quit(); }

SdlBackend::SdlBackend() : audio_(std::make_unique<SdlAudio>()) {}

SdlBackend::~SdlBackend() = default;

std::unique_ptr<SdlBackend> SdlBackend::Create(std::string& error) {
  const std::string drivers = DriversNamedByEnvironment();
  SetStartupHints(drivers);
  // Before SDL_Init: SDL keeps the handler it finds and puts it back when it quits.
  InstallX11ErrorHandler();
  if (drivers.empty() || !InitVideo()) {
    error = NoDisplayReason();
    SDL_Quit();
    return nullptr;
  }
  // Keys are taken from key events only; typed text would duplicate them.
  SDL_StopTextInput();
  return std::unique_ptr<SdlBackend>(new SdlBackend());
}

WindowId SdlBackend::OpenWindow(const WindowOptions& options) {
  // Some of SDL's failures set no error: an old one must not be taken for the reason.
  SDL_ClearError();
  auto window = SdlWindow::Open(options);
  if (!window) {
    windowError_ = SDL_GetError();
    return 0;
  }
  const WindowId id = window->Id();
  if (!applicationTitle_.empty()) window->SetIconName(applicationTitle_);
  if (applicationIcon_) window->SetIcon(*applicationIcon_);
  windows_.push_back(std::move(window));
  return id;
}

void SdlBackend::CloseWindow(WindowId window) {
  // Keys typed into the window just before it closes are still the program's.
  if (SdlWindow* closing = Find(window)) closing->ReceivePendingInput();
  std::erase_if(windows_, [window](const auto& open) { return open->Id() == window; });
  // The window below takes the keyboard back, as when a message box closes over its owner;
  // without a window manager nobody else would give it.
  if (!windows_.empty()) windows_.back()->Activate();
}

void SdlBackend::SetWindowTitle(WindowId window, std::string_view title) {
  if (SdlWindow* open = Find(window)) open->SetTitle(title);
}

std::optional<Surface> SdlBackend::WindowPixels(WindowId window) {
  SdlWindow* open = Find(window);
  return open != nullptr ? open->Pixels() : std::nullopt;
}

void SdlBackend::Present(WindowId window, const Surface& frame, std::span<const Rect> areas) {
  if (SdlWindow* open = Find(window)) open->Present(frame, areas);
}

void SdlBackend::SetWindowScale(WindowId window, int scale) {
  if (SdlWindow* open = Find(window)) open->SetScale(scale);
}

void SdlBackend::ResizeWindow(WindowId window, Size clientSize) {
  if (SdlWindow* open = Find(window)) open->Resize(clientSize);
}

Backend::Placement SdlBackend::WindowPlacement(WindowId window) const {
  const SdlWindow* open = Find(window);
  return open != nullptr ? open->Placement() : Placement{};
}

void SdlBackend::MoveWindow(WindowId window, Point position) {
  if (SdlWindow* open = Find(window)) open->Move(position);
}

Rect SdlBackend::WorkArea(WindowId window) const {
  const SdlWindow* open = Find(window);
  return open != nullptr ? open->WorkArea() : Rect{};
}

void SdlBackend::SetApplicationTitle(std::string_view title) {
  applicationTitle_ = title;
  // SDL names the audio stream after this hint when the device is opened.
  SDL_SetHint(SDL_HINT_APP_NAME, applicationTitle_.c_str());
  for (const auto& window : windows_) window->SetIconName(applicationTitle_);
}

void SdlBackend::FreeSurface::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

void SdlBackend::SetApplicationIcon(std::span<const std::byte> bmp) {
  SDL_Surface* icon = SDL_LoadBMP_RW(SDL_RWFromConstMem(bmp.data(), static_cast<int>(bmp.size())), 1);
  if (icon == nullptr) return;
  applicationIcon_.reset(icon);
  for (const auto& window : windows_) window->SetIcon(*applicationIcon_);
}

// A window another program destroyed is closed first; then a request to end the program is
// served before anything else waiting, which waits in `held_` meanwhile.
std::optional<Event> SdlBackend::WaitEvent(std::optional<Milliseconds> timeout) {
  std::optional<Milliseconds> deadline;
  if (timeout) deadline = Now() + *timeout;
  SDL_Event sdl;
  for (;;) {
    if (auto close = CloseOfAGoneWindow()) return close;
    std::optional<Event> event = std::exchange(held_, std::nullopt);
    if (!event) {
      if (!NextSdlEvent(sdl, deadline)) return std::nullopt;
      event = Translate(sdl);
    }
    if (!event || !Deliverable(*event)) continue;
    if (IsEndRequest(*event)) return event;
    if (auto request = TakeEndRequest()) {
      held_ = event;
      return request;
    }
    return event;
  }
}

// Blocks in SDL (no polling loop of ours) until an event arrives or the deadline passes.
bool SdlBackend::NextSdlEvent(SDL_Event& sdl, std::optional<Milliseconds> deadline) const {
  if (!deadline) return SDL_WaitEvent(&sdl) == 1;
  const Milliseconds remaining = *deadline - Now();
  if (remaining <= Milliseconds::zero()) return SDL_PollEvent(&sdl) == 1;
  return SDL_WaitEventTimeout(&sdl, ClampedMilliseconds(remaining)) == 1;
}

// Maps a scaled window's pointer and size back; events of closed windows pass as they are,
// for Deliverable to judge.
std::optional<Event> SdlBackend::Translate(const SDL_Event& sdl) const {
  auto event = TranslateSdlEvent(sdl, Now());
  if (!event) return std::nullopt;
  SdlWindow* window = Find(event->window);
  if (window == nullptr) return event;
  switch (event->kind) {
    case Event::Kind::Resize: event->size = window->Resized(event->size); break;
    case Event::Kind::MouseDown:
    case Event::Kind::MouseUp:
    case Event::Kind::MouseMove:
    case Event::Kind::MouseWheel: event->position = window->ToClient(event->position); break;
    default: break;
  }
  return event;
}

// Events of windows already closed are dropped, but for the keys typed into them.
bool SdlBackend::Deliverable(const Event& event) const {
  return event.kind == Event::Kind::Quit || event.kind == Event::Kind::KeyDown || Find(event.window) != nullptr;
}

Milliseconds SdlBackend::Now() const { return Milliseconds(SDL_GetTicks64()); }

Milliseconds SdlBackend::DoubleClickTime() const { return kDoubleClickTime; }

std::optional<Backend::AudioFormat> SdlBackend::OpenAudio() { return audio_->Open(); }

void SdlBackend::PlayAudio(std::string_view /*name*/, std::span<const std::int16_t> samples) {
  audio_->Play(samples);
}

bool SdlBackend::WaitForAudio() {
  return audio_->Wait([this] { return EndRequested(); });
}

WindowId SdlBackend::MainWindow() const { return windows_.empty() ? 0 : windows_.front()->Id(); }

bool SdlBackend::IsEndRequest(const Event& event) const {
  return event.kind == Event::Kind::Quit ||
         (event.kind == Event::Kind::CloseRequest && event.window == MainWindow());
}

namespace {

// The requests to end the program in SDL's queue: a quit (SIGINT, SIGTERM) or a close of the
// main window. SDL notices signals, the window manager's close and a lost X server only when
// it reads its input, so the input is read first.
struct EndRequests {
  WindowId main = 0;
  bool take = false;  // out of the queue, else only looked at
  bool quit = false;
  bool mainClosed = false;
};

int NoteEndRequest(void* requests, SDL_Event* sdl) {
  auto& found = *static_cast<EndRequests*>(requests);
  const bool quit = sdl->type == SDL_QUIT;
  const bool mainClosed = sdl->type == SDL_WINDOWEVENT && sdl->window.event == SDL_WINDOWEVENT_CLOSE &&
                          found.main != 0 && sdl->window.windowID == found.main;
  found.quit = found.quit || quit;
  found.mainClosed = found.mainClosed || mainClosed;
  return found.take && (quit || mainClosed) ? 0 : 1;  // 0 takes the event out
}

EndRequests FindEndRequests(WindowId main, bool take) {
  SDL_PumpEvents();
  EndRequests found{main, take};
  SDL_FilterEvents(NoteEndRequest, &found);
  return found;
}

}  // namespace

bool SdlBackend::EndRequested() const {
  const EndRequests found = FindEndRequests(MainWindow(), false);
  return found.quit || found.mainClosed;
}

std::optional<Event> SdlBackend::TakeEndRequest() {
  const EndRequests found = FindEndRequests(MainWindow(), true);
  if (!found.quit && !found.mainClosed) return std::nullopt;
  Event request;
  request.kind = found.quit ? Event::Kind::Quit : Event::Kind::CloseRequest;
  request.window = found.quit ? 0 : MainWindow();
  request.time = Now();
  return request;
}

// An X error told that another program destroyed one of our windows: it closes, nothing more.
std::optional<Event> SdlBackend::CloseOfAGoneWindow() {
  for (const auto& window : windows_) {
    if (!window->TakeGoneNews()) continue;
    Event close;
    close.kind = Event::Kind::CloseRequest;
    close.window = window->Id();
    close.time = Now();
    return close;
  }
  return std::nullopt;
}

// xdg-open knows only "open" of one target; anything else cannot be handed over faithfully.
bool SdlBackend::ShellOpen(const ShellRequest& request) {
  if (request.verb != "open" || !request.parameters.empty()) return false;
  return PosixShell::Open(request.target, request.directory);
}

SdlWindow* SdlBackend::Find(WindowId window) const {
  const auto found = std::ranges::find_if(windows_, [window](const auto& open) { return open->Id() == window; });
  return found == windows_.end() ? nullptr : found->get();
}
