/*
 * Simulates windows, time, input and sound for tests. Injected events wait in a deque, and
 * WaitEvent hands them out one at a time, stamped with the virtual clock and with window 0
 * resolved to a real window. Windows stay in a map by id, while openOrder_ lists those still open,
 * oldest first. The first of them decides which close ends the program, and the last receives
 * unaddressed input. Present, PlayAudio and ShellOpen record what they are given so that the test
 * can read it back.
 */
#include "platform/headless/HeadlessBackend.h"

#include <algorithm>
#include <stdexcept>

HeadlessBackend::HeadlessBackend(Size screen, Margins frame, Rect workArea)
    : screen_(screen), frame_(frame), workArea_(workArea.Empty() ? Rect{0, 0, screen.width, screen.height} : workArea) {}

void HeadlessBackend::Inject(Event event) { queue_.push_back(event); }

namespace {

Event MakeEvent(Event::Kind kind, WindowId window) {
  Event event;
  event.kind = kind;
  event.window = window;
  return event;
}

}  // namespace

// A click is a MouseDown then a MouseUp at the same point, queued together.
void HeadlessBackend::Click(Point position, WindowId window) {
  Event press = MakeEvent(Event::Kind::MouseDown, window);
  press.position = position;
  Inject(press);
  press.kind = Event::Kind::MouseUp;
  Inject(press);
}

// Both clicks are taken at the same virtual time unless something moves the clock between them, so
// they fall within DoubleClickTime.
void HeadlessBackend::DoubleClick(Point position, WindowId window) {
  Click(position, window);
  Click(position, window);
}

void HeadlessBackend::PressKey(Key key, char character, KeyModifiers modifiers, WindowId window) {
  Event event = MakeEvent(Event::Kind::KeyDown, window);
  event.key = key;
  event.character = character;
  event.modifiers = modifiers;
  Inject(event);
}

void HeadlessBackend::Wheel(int steps, Point position, WindowId window) {
  Event event = MakeEvent(Event::Kind::MouseWheel, window);
  event.wheel = steps;
  event.position = position;
  Inject(event);
}

void HeadlessBackend::Resize(Size client, WindowId window) {
  Event event = MakeEvent(Event::Kind::Resize, window);
  event.size = client;
  Inject(event);
}

// Keeps the window's position and scales only its size, e.g. client 200x100 at scale 2 gives
// bounds 400x200.
void HeadlessBackend::Resize(Window& window, Size client) {
  window.screen = Surface(client.width, client.height);
  window.bounds.width = client.width * window.scale;
  window.bounds.height = client.height * window.scale;
}

void HeadlessBackend::RequestClose(WindowId window) {
  Inject(MakeEvent(Event::Kind::CloseRequest, window));
}

// A Quit ends the program whatever its window, so window 0 is left as is.
void HeadlessBackend::RequestQuit() { queue_.push_back(MakeEvent(Event::Kind::Quit, 0)); }

const HeadlessBackend::Window* HeadlessBackend::TopWindow() const {
  // Closed windows leave openOrder_ but stay in windows_, so at() always finds the id.
  return openOrder_.empty() ? nullptr : &windows_.at(openOrder_.back());
}

void HeadlessBackend::ClearRecords() {
  frames_.clear();
  sounds_.clear();
  shellRequests_.clear();
}

// As the SDL back end centres: the frame's top-left where the client area would be centred.
Point HeadlessBackend::CentredPosition(Size onScreen) const {
  // Example: a 1280x1024 screen and a 400x300 window give (440, 362); a window wider or taller
  // than the screen is clamped to 0 on that axis.
  return {std::max((screen_.width - onScreen.width) / 2, 0), std::max((screen_.height - onScreen.height) / 2, 0)};
}

WindowId HeadlessBackend::OpenWindow(const WindowOptions& options) {
  // Ids start at 1 and are never reused, so 0 stays free to mean the top window.
  const WindowId id = nextWindow_++;
  const Size size = options.clientSize;
  // The position is the frame's top-left; bounds are the client area, shifted by the frame margins
  // and scaled, while the screen keeps unscaled client pixels.
  const Point frame = options.position.value_or(CentredPosition({size.width * options.scale, size.height * options.scale}));
  windows_[id] = Window{id, options.title,
                        {frame.x + frame_.left, frame.y + frame_.top, size.width * options.scale, size.height * options.scale},
                        Surface(size.width, size.height), true, options.scale};
  openOrder_.push_back(id);
  return id;
}

void HeadlessBackend::CloseWindow(WindowId window) {
  // The entry is kept with open false, so a test can still read a closed window; an unknown id is
  // ignored.
  if (auto found = windows_.find(window); found != windows_.end()) found->second.open = false;
  std::erase(openOrder_, window);
}

void HeadlessBackend::SetWindowTitle(WindowId window, std::string_view title) {
  windows_.at(window).title = title;
}

std::optional<Surface> HeadlessBackend::WindowPixels(WindowId window) {
  Window& open = windows_.at(window);
  // Lends pixels only at scale 1, built over the screen's own pixel data, so a form paints
  // straight into the window.
  if (!lendWindowPixels_ || open.scale != 1) return std::nullopt;
  Surface& screen = open.screen;
  return Surface::Over(screen.Pixels().data(), screen.width, screen.height);
}

void HeadlessBackend::Present(WindowId window, const Surface& frame, std::span<const Rect> areas) {
  Window& target = windows_.at(window);
  // A frame painted into the lent screen has nothing to copy. Any other frame resizes the screen
  // to its own size first, then copies each area to the same place.
  if (frame.Pixels().data() != target.screen.Pixels().data()) {
    if (target.screen.width != frame.width || target.screen.height != frame.height)
      Resize(target, {frame.width, frame.height});
    for (const Rect& area : areas) target.screen.CopyFrom(frame, area, {area.left, area.top});
  }
  // Every present is recorded, whether or not pixels were copied.
  frames_.push_back({window, now_, {areas.begin(), areas.end()},
                     recordFramePixels_ ? frame : Surface()});
}

void HeadlessBackend::SetWindowScale(WindowId window, int scale) {
  Window& target = windows_.at(window);
  target.scale = scale;
  // Bounds are recomputed from the unscaled screen, and the position is unchanged.
  target.bounds.width = target.screen.width * scale;
  target.bounds.height = target.screen.height * scale;
}

// As a window manager that takes the new size at once: the window's pixels follow, and no
// Resize event comes, the program having asked for the size itself.
void HeadlessBackend::ResizeWindow(WindowId window, Size clientSize) { Resize(windows_.at(window), clientSize); }

Backend::Placement HeadlessBackend::WindowPlacement(WindowId window) const {
  return {windows_.at(window).bounds, frame_};
}

void HeadlessBackend::MoveWindow(WindowId window, Point position) {
  Rect& bounds = windows_.at(window).bounds;
  // As in OpenWindow, the given position is the frame's, so the client bounds sit inside the
  // margins.
  bounds.left = position.x + frame_.left;
  bounds.top = position.y + frame_.top;
}

Rect HeadlessBackend::WorkArea(WindowId /*window*/) const { return workArea_; }

void HeadlessBackend::SetApplicationTitle(std::string_view title) { applicationTitle_ = title; }

std::optional<Event> HeadlessBackend::WaitEvent(std::optional<Milliseconds> timeout) {
  if (queue_.empty()) {
    // Nothing will ever arrive that the test has not queued already.
    if (!timeout) throw std::logic_error("headless back end: waiting forever with no input queued");
    // A timed wait on an empty queue uses up its whole timeout on the clock.
    now_ += *timeout;
    return std::nullopt;
  }
  // A queued end request jumps ahead of earlier input; all other events come first in, first out.
  auto next = std::ranges::find_if(queue_, [this](const Event& queued) { return IsEndRequest(queued); });
  if (next == queue_.end()) next = queue_.begin();
  Event event = *next;
  queue_.erase(next);
  // Window 0 is resolved only now, against the windows open when the event is taken.
  event.window = Addressee(event);
  event.time = now_;
  // A window's size changes before its resize is heard of, and lent pixels with it.
  if (const auto window = windows_.find(event.window);
      lendWindowPixels_ && event.kind == Event::Kind::Resize && window != windows_.end())
    Resize(window->second, event.size);
  return event;
}

std::optional<Backend::AudioFormat> HeadlessBackend::OpenAudio() {
  // Attempts are counted even when audio is unavailable.
  ++audioOpenAttempts_;
  if (!audioAvailable_) return std::nullopt;
  return kAudioFormat;
}

void HeadlessBackend::PlayAudio(std::string_view name, std::span<const std::int16_t> samples) {
  const auto frames = static_cast<std::int64_t>(samples.size()) / kAudioFormat.channels;
  // With one channel at 22050 Hz, 11025 samples last 500 ms. The sound starts at the current time,
  // not yet waited on, and onPlay runs after it is recorded.
  sounds_.push_back({std::string(name), now_, Milliseconds{frames * 1000 / kAudioFormat.sampleRate}, false});
  if (onPlay) onPlay(name);
}

bool HeadlessBackend::WaitForAudio() {
  // A queued end request cuts the wait short and leaves the clock as it is. Otherwise only the
  // last sound is marked waited, and the clock moves to its end if it is not already past it
  // (start 1000 ms, 500 ms long, now 1200 ms gives 1500 ms).
  if (EndRequested()) return false;
  if (sounds_.empty()) return true;
  PlayedSound& last = sounds_.back();
  last.waited = true;
  now_ = std::max(now_, last.start + last.duration);
  return true;
}

bool HeadlessBackend::EndRequested() const {
  return std::ranges::any_of(queue_, [this](const Event& event) { return IsEndRequest(event); });
}

bool HeadlessBackend::IsEndRequest(const Event& event) const {
  // Only a close naming the oldest open window by id ends the program; a close sent to window 0
  // never counts here.
  const WindowId first = openOrder_.empty() ? 0 : openOrder_.front();
  return event.kind == Event::Kind::Quit ||
         (event.kind == Event::Kind::CloseRequest && event.window != 0 && event.window == first);
}

WindowId HeadlessBackend::Addressee(const Event& event) const {
  // Window 0 stays 0 when no window is open.
  return event.window == 0 && !openOrder_.empty() ? openOrder_.back() : event.window;
}

bool HeadlessBackend::ShellOpen(const ShellRequest& request) {
  // The request is recorded whether the shell is set to succeed or fail.
  shellRequests_.push_back(request);
  return shellWorks_;
}
