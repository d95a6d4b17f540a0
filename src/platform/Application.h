#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Backend.h"
#include "platform/Event.h"
#include "platform/SoundPlayer.h"

class TForm;
class TTimer;

// The running program: it owns the forms and runs the one event loop.
//
// One turn of the loop paints what is pending, waits for the next event or the nearest
// timer deadline, then dispatches the event or ticks the due timers. Input comes before
// timer ticks, as on the desktop we imitate.
class TApplication {
 public:
  explicit TApplication(Backend& backend);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  Backend& GetBackend() const { return backend_; }
  // The desktop's simple sound service: plays a WAV file by name.
  TSoundPlayer& Sound() { return sound_; }
  Milliseconds Now() const { return backend_.Now(); }

  const std::string& Title() const { return title_; }
  void SetTitle(std::string title);

  // Creates a form owned by the application; the first one created is the main form.
  template <class F, class... Args>
  F& CreateForm(Args&&... args) {
    auto form = std::make_unique<F>(*this, std::forward<Args>(args)...);
    F& created = *form;
    forms_.push_back(std::move(form));
    return created;
  }
  TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

  // Zoom: every window shows each of its pixels as a square of Zoom() x Zoom() screen pixels
  // (see Backend::SetWindowScale), for screens of high density; 1 by default. Ctrl+Plus (or
  // Ctrl+=) and Ctrl+Minus typed into any window step it, between 1 and kMaxZoom.
  static constexpr int kMaxZoom = 3;
  int Zoom() const { return zoom_; }
  // Applies to the windows open and those opened later; a value out of range is brought into it.
  void SetZoom(int zoom);
  // Called after the zoom changed.
  std::function<void()> onZoom;

  // Shows the main form, then dispatches events until it closes or Terminate is called.
  // False at once when the main form's window cannot be opened.
  bool Run();
  // Asks the loop to end at its next turn.
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }

  // One turn of the loop, waiting at most `maxWait` (forever when absent).
  // True when an event was dispatched or a timer ticked.
  bool ProcessOne(std::optional<Milliseconds> maxWait);
  // Runs the loop for `duration` of the back end's time, handling everything that is due.
  void ProcessFor(Milliseconds duration);
  // Paints every form's pending areas.
  void PaintPending();

  // Runs turns of the loop until `form` is closed; input for other windows is ignored.
  void RunModal(TForm& form);

  // Called by the form when it has closed `window`.
  void FormClosed(TForm& form, WindowId window);

  // Timers register themselves for the life of the timer.
  void AddTimer(TTimer& timer);
  void RemoveTimer(TTimer& timer);

 private:
  std::optional<Milliseconds> TimeToNextTick() const;
  bool TickDueTimers();
  void Dispatch(const Event& event);
  bool HandleZoomKey(const Event& event);
  TForm* FormOfWindow(WindowId window) const;
  TForm* FormThatHad(WindowId window) const;

  Backend& backend_;
  TSoundPlayer sound_;
  std::string title_;
  std::vector<std::unique_ptr<TForm>> forms_;
  std::vector<TTimer*> timers_;
  // The windows the application's own forms have closed, for keys typed into them before they
  // closed (a few bytes a window).
  std::map<WindowId, TForm*> closedWindows_;
  TForm* modalForm_ = nullptr;
  bool terminated_ = false;
  int zoom_ = 1;
};
