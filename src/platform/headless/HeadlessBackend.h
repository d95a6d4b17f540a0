#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM_HEADLESS
#error "platform/headless/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Backend.h"

// A deterministic back end for tests. Time is virtual: it moves only when the loop waits
// with a timeout, when something sleeps, and when a waiting sound "plays". Input is injected
// by the test and delivered in order. Everything the program shows, plays or asks the shell
// for is recorded.
class HeadlessBackend : public Backend {
 public:
  // A screen of that size, of which windows may take `workArea` (all of it when empty); a
  // window manager puts a `frame` around every window.
  explicit HeadlessBackend(Size screen = {1280, 1024}, Margins frame = {}, Rect workArea = {});

  struct Window {
    WindowId id = 0;
    std::string title;
    Rect bounds;     // client area on the screen, scaled
    Surface screen;  // what the window shows now, in client pixels
    bool open = true;
    int scale = 1;
  };

  struct Frame {
    WindowId window = 0;
    Milliseconds time{0};
    std::vector<Rect> areas;
    Surface pixels;  // the whole client area; kept only while frame pixels are recorded
  };

  struct PlayedSound {
    std::string name;
    Milliseconds start{0};
    Milliseconds duration{0};
    bool waited = false;
  };

  // --- What the test does ----------------------------------------------------------------
  // Queues an event; window 0 means the window opened last that is still open when the event
  // is taken. Everything queued counts as arrived: a queued quit, or a close of the first window
  // named by its id, cuts sound waits short and is taken before the input queued ahead of it.
  void Inject(Event event);
  void Click(Point position, WindowId window = 0);
  void DoubleClick(Point position, WindowId window = 0);
  void PressKey(Key key, char character = 0, KeyModifiers modifiers = {}, WindowId window = 0);
  // Turns the wheel `steps` notches with the pointer at `position`; positive steps turn it away
  // from the user.
  void Wheel(int steps, Point position = {}, WindowId window = 0);
  void Resize(Size client, WindowId window = 0);
  void RequestClose(WindowId window = 0);
  void RequestQuit();
  bool HasPendingInput() const { return !queue_.empty(); }
  // Called as each sound starts, so that a test can make input arrive while it plays.
  std::function<void(std::string_view name)> onPlay;

  void SetAudioAvailable(bool available) { audioAvailable_ = available; }
  void SetShellWorks(bool works) { shellWorks_ = works; }
  // Keep a copy of the whole client area with every presented frame.
  void RecordFramePixels(bool record) { recordFramePixels_ = record; }
  // Whether forms paint straight into each window's screen (the default, as on a real
  // display), or into frames of their own that Present copies. A lent screen is made anew,
  // black, when the window's resize is taken.
  void LendWindowPixels(bool lend) { lendWindowPixels_ = lend; }

  // --- What the test reads ---------------------------------------------------------------
  const std::map<WindowId, Window>& Windows() const { return windows_; }
  // The window opened last that is still open, if any.
  const Window* TopWindow() const;
  const std::vector<Frame>& Frames() const { return frames_; }
  const std::vector<PlayedSound>& Sounds() const { return sounds_; }
  const std::vector<ShellRequest>& ShellRequests() const { return shellRequests_; }
  int AudioOpenAttempts() const { return audioOpenAttempts_; }
  const std::string& ApplicationTitle() const { return applicationTitle_; }
  const std::vector<std::byte>& ApplicationIcon() const { return applicationIcon_; }
  void ClearRecords();

  // --- Backend ---------------------------------------------------------------------------
  WindowId OpenWindow(const WindowOptions& options) override;
  void CloseWindow(WindowId window) override;
  void SetWindowTitle(WindowId window, std::string_view title) override;
  std::optional<Surface> WindowPixels(WindowId window) override;
  void Present(WindowId window, const Surface& frame, std::span<const Rect> areas) override;
  void SetWindowScale(WindowId window, int scale) override;
  void ResizeWindow(WindowId window, Size clientSize) override;
  Placement WindowPlacement(WindowId window) const override;
  void MoveWindow(WindowId window, Point position) override;
  Rect WorkArea(WindowId window) const override;
  void SetApplicationTitle(std::string_view title) override;
  void SetApplicationIcon(std::span<const std::byte> bmp) override { applicationIcon_.assign(bmp.begin(), bmp.end()); }
  std::optional<Event> WaitEvent(std::optional<Milliseconds> timeout) override;
  Milliseconds Now() const override { return now_; }
  // What a handler that blocks the loop does to the virtual clock: it moves on by `duration`.
  void Sleep(Milliseconds duration) { now_ += duration; }
  Milliseconds DoubleClickTime() const override { return Milliseconds{500}; }
  std::optional<AudioFormat> OpenAudio() override;
  void PlayAudio(std::string_view name, std::span<const std::int16_t> samples) override;
  bool WaitForAudio() override;
  bool ShellOpen(const ShellRequest& request) override;

  static constexpr AudioFormat kAudioFormat{22050, 1};

 private:
  Point CentredPosition(Size onScreen) const;
  // Gives the window a new, black screen of that client size.
  static void Resize(Window& window, Size client);
  // A quit, or a close of the first window still open, is queued.
  bool EndRequested() const;
  // Whether `event` asks the program to end: a quit, or a close of the first window still open
  // named by its id (one addressed to window 0 finds its window only when it is taken).
  bool IsEndRequest(const Event& event) const;
  // The window an injected event goes to: window 0 means the window opened last still open.
  WindowId Addressee(const Event& event) const;

  Size screen_;
  Margins frame_;
  Rect workArea_;
  Milliseconds now_{0};
  WindowId nextWindow_ = 1;
  std::map<WindowId, Window> windows_;
  std::vector<WindowId> openOrder_;
  std::deque<Event> queue_;
  std::vector<Frame> frames_;
  bool recordFramePixels_ = false;
  bool lendWindowPixels_ = true;
  std::vector<PlayedSound> sounds_;
  bool audioAvailable_ = true;
  int audioOpenAttempts_ = 0;
  std::vector<ShellRequest> shellRequests_;
  bool shellWorks_ = true;
  std::string applicationTitle_;
  std::vector<std::byte> applicationIcon_;
};
