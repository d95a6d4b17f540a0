/*
 * Runs the one event loop for every form it owns. Each turn paints pending areas, then waits on
 * the back end until the next event or the earliest deadline of an enabled timer, then dispatches
 * that event or ticks the due timers. A modal form takes all input, while other windows still get
 * resize and expose events. Windows closed by owned forms are remembered so that keys typed just
 * before the close still reach their form. Zoom keys are caught before any form sees them and
 * rescale every showing window.
 */
#include "platform/Application.h"

#include <algorithm>

#include "platform/Form.h"
#include "platform/Timer.h"

namespace {

bool IsInput(const Event& event) {
  switch (event.kind) {
    case Event::Kind::MouseDown:
    case Event::Kind::MouseUp:
    case Event::Kind::MouseMove:
    case Event::Kind::MouseWheel:
    case Event::Kind::KeyDown:
    case Event::Kind::CloseRequest:
      return true;
    case Event::Kind::Resize:
    case Event::Kind::Expose:
    case Event::Kind::Quit:
      return false;
  }
  // A kind outside the listed ones counts as input, so a modal form blocks it.
  return true;
}

}  // namespace

TApplication::TApplication(Backend& backend) : backend_(backend), sound_(backend) {}

TApplication::~TApplication() {
  // Forms own timers, which unregister themselves: destroy them while the list exists.
  forms_.clear();
}

void TApplication::SetTitle(std::string title) {
  title_ = std::move(title);
  backend_.SetApplicationTitle(title_);
}

bool TApplication::Run() {
  TForm* main = MainForm();
  if (main != nullptr) {
    main->Show();
    // Without its window nothing could ever close it: the loop would wait forever.
    if (!main->Showing()) return false;
  }
  while (!terminated_) ProcessOne(std::nullopt);
  return true;
}

bool TApplication::ProcessOne(std::optional<Milliseconds> maxWait) {
  PaintPending();
  // The wait is the smaller of the time to the nearest tick and maxWait; for example, a tick due
  // in 30 ms with maxWait 100 waits 30. With neither, it waits forever.
  std::optional<Milliseconds> wait = TimeToNextTick();
  if (maxWait) wait = wait ? std::min(*wait, *maxWait) : *maxWait;
  if (const std::optional<Event> event = backend_.WaitEvent(wait)) {
    Dispatch(*event);
    return true;
  }
  // Timers tick only when the wait ran out with no event, which puts input ahead of ticks.
  return TickDueTimers();
}

void TApplication::ProcessFor(Milliseconds duration) {
  const Milliseconds end = Now() + duration;
  while (!terminated_) {
    const Milliseconds left = std::max(end - Now(), Milliseconds{0});
    // The loop stops only once a turn handled nothing and the time is up, so events and ticks that
    // are already due are still handled after the end.
    if (!ProcessOne(left) && Now() >= end) break;
  }
  PaintPending();
}

void TApplication::PaintPending() {
  for (const auto& form : forms_) form->Update();
  if (modalForm_ != nullptr) modalForm_->Update();
}

void TApplication::RunModal(TForm& form) {
  // The outer modal form is kept and restored afterwards, so modal forms can nest.
  TForm* const outer = std::exchange(modalForm_, &form);
  form.Show();
  while (form.Showing() && !terminated_) ProcessOne(std::nullopt);
  modalForm_ = outer;
}

void TApplication::FormClosed(TForm& form, WindowId window) {
  if (&form == MainForm()) terminated_ = true;
  // Forms of other owners (a message box) may be gone before such a key comes.
  if (std::ranges::any_of(forms_, [&form](const auto& owned) { return owned.get() == &form; }))
    closedWindows_[window] = &form;
}

void TApplication::AddTimer(TTimer& timer) { timers_.push_back(&timer); }

void TApplication::RemoveTimer(TTimer& timer) { std::erase(timers_, &timer); }

std::optional<Milliseconds> TApplication::TimeToNextTick() const {
  std::optional<Milliseconds> nearest;
  for (const TTimer* timer : timers_) {
    if (timer->Enabled() && (!nearest || timer->Deadline() < *nearest)) nearest = timer->Deadline();
  }
  if (!nearest) return std::nullopt;
  // An overdue deadline gives a zero wait, so WaitEvent only polls and the timer ticks in this
  // turn.
  return std::max(*nearest - Now(), Milliseconds{0});
}

bool TApplication::TickDueTimers() {
  bool ticked = false;
  // The timers are walked in a copy because a tick may add or remove timers, which would
  // invalidate iterators into timers_.
  const std::vector<TTimer*> timers = timers_;
  for (TTimer* timer : timers) {
    // A tick may stop or remove another timer; only those still running and due tick.
    const bool registered = std::ranges::find(timers_, timer) != timers_.end();
    if (registered && timer->Enabled() && timer->Deadline() <= Now()) {
      timer->Tick();
      ticked = true;
    }
  }
  return ticked;
}

void TApplication::Dispatch(const Event& event) {
  if (event.kind == Event::Kind::Quit) {
    Terminate();
    return;
  }
  TForm* form = FormOfWindow(event.window);
  // A key typed into a window just before it closed still belongs to the program.
  if (form == nullptr && event.kind == Event::Kind::KeyDown) form = FormThatHad(event.window);
  if (form == nullptr) return;
  // Under a modal form, other forms still get Resize and Expose, so they can repaint.
  if (modalForm_ != nullptr && form != modalForm_ && IsInput(event)) return;
  if (HandleZoomKey(event)) return;
  form->HandleEvent(event);
}

bool TApplication::HandleZoomKey(const Event& event) {
  if (event.kind != Event::Kind::KeyDown || event.key != Key::Character || !event.modifiers.ctrl) return false;
  switch (event.character) {
    case '+':
    case '=': SetZoom(zoom_ + 1); return true;
    case '-': SetZoom(zoom_ - 1); return true;
    default: return false;
  }
}

void TApplication::SetZoom(int zoom) {
  // Out-of-range values are clamped: at zoom 3, Ctrl+Plus asks for 4, which is clamped back to 3,
  // equals zoom_ and returns without calling onZoom.
  zoom = std::clamp(zoom, 1, kMaxZoom);
  if (zoom == zoom_) return;
  zoom_ = zoom;
  std::vector<TForm*> forms;
  for (const auto& form : forms_) forms.push_back(form.get());
  // The modal form is added separately because it may not be one of forms_.
  if (modalForm_ != nullptr) forms.push_back(modalForm_);
  for (TForm* form : forms) {
    if (!form->Showing()) continue;
    backend_.SetWindowScale(form->Window(), zoom_);
    form->Invalidate();
  }
  if (onZoom) onZoom();
}

TForm* TApplication::FormOfWindow(WindowId window) const {
  // Window 0 is what a window that could not be opened gets, so no event is matched to it.
  if (window == 0) return nullptr;
  if (modalForm_ != nullptr && modalForm_->Window() == window) return modalForm_;
  const auto found = std::ranges::find_if(forms_, [window](const auto& f) { return f->Window() == window; });
  return found == forms_.end() ? nullptr : found->get();
}

TForm* TApplication::FormThatHad(WindowId window) const {
  const auto found = closedWindows_.find(window);
  return found == closedWindows_.end() ? nullptr : found->second;
}
