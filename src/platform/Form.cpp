#include "platform/Form.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Control.h"
#include "platform/WinControl.h"

namespace {

// More separate dirty areas than this are painted as their bounding rectangle.
constexpr std::size_t kMaxDirtyAreas = 8;

Point RelativeTo(const Rect& shown, Point position) {
  return {position.x - shown.left, position.y - shown.top};
}

unsigned ButtonBit(MouseButton button) { return 1U << static_cast<unsigned>(button); }

}  // namespace

TForm::TForm(TApplication& application) : application_(application) {
  scrollBars_.Layout(clientSize_, {});
}

TForm::~TForm() {
  if (window_ != 0) application_.GetBackend().CloseWindow(window_);
}

void TForm::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  if (window_ != 0) application_.GetBackend().SetWindowTitle(window_, caption_);
}

void TForm::SetColor(TColor color) {
  color_ = color;
  Invalidate();
}

void TForm::SetClientSize(Size size) {
  if (window_ != 0 && size != clientSize_) application_.GetBackend().ResizeWindow(window_, size);
  ApplyClientSize(size);
}

void TForm::ApplyClientSize(Size size) {
  clientSize_ = size;
  scrollBars_.Layout(clientSize_, ControlsExtent());
  AlignControls();
  Invalidate();
}

Rect TForm::ShownBounds(const TControl& control) const {
  if (control.Align() == TAlign::Client) return control.BoundsRect();
  const Point offset = ScrollOffset();
  return control.BoundsRect().Offset(-offset.x, -offset.y);
}

void TForm::Show() { Open(std::nullopt); }

void TForm::ShowAt(Point position) { Open(position); }

void TForm::Open(std::optional<Point> position) {
  if (window_ != 0) return;
  window_ = application_.GetBackend().OpenWindow({caption_, clientSize_, resizable_, position, application_.Zoom()});
  if (activeControl_ == nullptr) MoveFocus(true);
  Invalidate();
  Update();
}

void TForm::Close() {
  if (window_ == 0) return;
  const WindowId closed = std::exchange(window_, 0);
  application_.GetBackend().CloseWindow(closed);
  dirty_.clear();
  application_.FormClosed(*this, closed);
  if (onClose) onClose(*this);
}

void TForm::Invalidate(const Rect& area) {
  Rect merged = area.Intersect({0, 0, clientSize_.width, clientSize_.height});
  if (merged.Empty()) return;
  // Fold in every area that overlaps the new one, so that none is painted twice.
  for (auto it = dirty_.begin(); it != dirty_.end();) {
    if (it->Intersect(merged).Empty()) {
      ++it;
    } else {
      merged = merged.Union(*it);
      it = dirty_.erase(it);
    }
  }
  dirty_.push_back(merged);
  if (dirty_.size() > kMaxDirtyAreas) {
    Rect all;
    for (const Rect& r : dirty_) all = all.Union(r);
    dirty_.assign(1, all);
  }
}

void TForm::Update() {
  if (window_ == 0) return;
  UpdateScrollBars();
  if (dirty_.empty()) return;
  TakeFrame();
  const std::vector<Rect> areas = std::move(dirty_);
  dirty_.clear();
  for (const Rect& area : areas) Paint(area);
  application_.GetBackend().Present(window_, frame_, areas);
}

// The window's own pixels when the back end lends them, taken anew each time: a resize may
// replace them. Otherwise a framebuffer of the form's own, kept while the client size stays.
void TForm::TakeFrame() {
  if (auto lent = application_.GetBackend().WindowPixels(window_)) {
    frame_ = std::move(*lent);
    return;
  }
  if (!frame_.IsView() && frame_.width == clientSize_.width && frame_.height == clientSize_.height) return;
  // Left unfilled, as it is painted whole before it is presented.
  frame_ = Surface::Unfilled(clientSize_.width, clientSize_.height);
  Invalidate();
}

void TForm::Paint(const Rect& area) {
  const std::vector<TControl*>& order = PaintOrder();
  const auto covering = std::find_if(order.rbegin(), order.rend(), [&](const TControl* control) {
    return control->Visible() && control->Opaque() && ShownBounds(*control).Intersect(area) == area;
  });
  if (covering == order.rend()) frame_.Fill(area, color_);
  for (auto it = covering == order.rend() ? order.begin() : std::prev(covering.base()); it != order.end(); ++it) {
    TControl* control = *it;
    if (!control->Visible()) continue;
    const Rect shown = ShownBounds(*control);
    const Rect clip = shown.Intersect(area);
    if (clip.Empty()) continue;
    TCanvas canvas(frame_, {shown.left, shown.top}, clip);
    canvas.font = font_;
    control->Paint(canvas);
  }
  scrollBars_.Paint(frame_, area);
}

void TForm::ReplaceControls(const std::function<void()>& build) {
  activeControl_ = nullptr;
  EndCapture();
  lastPressed_ = nullptr;
  DestroyComponents([](const TComponent& component) { return dynamic_cast<const TControl*>(&component) != nullptr; });
  build();
  if (Showing()) MoveFocus(true);
  Invalidate();
}

const std::vector<TControl*>& TForm::Controls() const {
  if (controlsRevision_ == ComponentsRevision()) return controls_;
  controlsRevision_ = ComponentsRevision();
  controls_.clear();
  for (const auto& component : Components()) {
    if (auto* control = dynamic_cast<TControl*>(component.get())) controls_.push_back(control);
  }
  paintOrder_ = controls_;
  // Iterators rather than the ranges form, whose subrange clang 14 cannot compile with libstdc++ 12.
  std::stable_partition(paintOrder_.begin(), paintOrder_.end(),
                        [](const TControl* control) { return !control->IsWindowed(); });
  return controls_;
}

const std::vector<TControl*>& TForm::PaintOrder() const {
  Controls();
  return paintOrder_;
}

std::vector<TWinControl*> TForm::WinControls() const {
  std::vector<TWinControl*> controls;
  for (const auto& component : Components()) {
    if (auto* control = dynamic_cast<TWinControl*>(component.get())) controls.push_back(control);
  }
  return controls;
}

void TForm::SetActiveControl(TWinControl* control) {
  if (control == activeControl_) return;
  if (activeControl_ != nullptr) activeControl_->Invalidate();
  activeControl_ = control;
  if (activeControl_ != nullptr) activeControl_->Invalidate();
  // The default control shows whether it would take Enter, which depends on the focus.
  for (TWinControl* other : WinControls()) {
    if (other->IsDefault()) other->Invalidate();
  }
}

void TForm::HandleEvent(const Event& event) {
  switch (event.kind) {
    case Event::Kind::MouseDown: HandleMouseDown(event); break;
    case Event::Kind::MouseUp: HandleMouseUp(event); break;
    case Event::Kind::MouseMove: HandleMouseMove(event); break;
    case Event::Kind::MouseWheel: HandleWheel(event); break;
    case Event::Kind::KeyDown: Showing() ? HandleKey(event) : PreviewClosedKey(event); break;
    case Event::Kind::Resize: HandleResize(event.size); break;
    case Event::Kind::Expose: Invalidate(); break;
    case Event::Kind::CloseRequest: Close(); break;
    case Event::Kind::Quit: break;
  }
}

TControl* TForm::ControlAt(Point position) const {
  if (scrollBars_.Contains(position)) return nullptr;  // the bars lie above every control
  const std::vector<TControl*>& controls = Controls();
  for (const bool windowed : {true, false}) {
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
      const TControl& control = **it;
      if (control.IsWindowed() == windowed && control.Visible() && control.Enabled() &&
          ShownBounds(control).Contains(position)) {
        return *it;
      }
    }
  }
  return nullptr;
}

void TForm::HandleMouseDown(const Event& event) {
  const unsigned button = ButtonBit(event.button);
  if ((heldButtons_ & button) != 0) EndCapture();  // the release of this button never came
  if (captured_ != nullptr) {
    heldButtons_ |= button;
    lastPressed_ = nullptr;
    SendMouse(*captured_, event, false);
    return;
  }
  if (HandleScrollBarMouse(event)) {
    lastPressed_ = nullptr;
    return;
  }
  TControl* target = ControlAt(event.position);
  const bool left = event.button == MouseButton::Left;
  const bool doubleClick = left && target != nullptr && target == lastPressed_ && lastPressTime_ &&
                           event.time - *lastPressTime_ <= application_.GetBackend().DoubleClickTime();
  // A double click's second press starts no new double click.
  lastPressed_ = left && !doubleClick ? target : nullptr;
  lastPressTime_ = event.time;
  if (target == nullptr) return;

  if (auto* windowed = dynamic_cast<TWinControl*>(target); windowed != nullptr && left) {
    windowed->SetFocus();
  }
  captured_ = target;
  heldButtons_ = button;
  SendMouse(*target, event, doubleClick);
}

void TForm::HandleMouseUp(const Event& event) {
  if (HandleScrollBarMouse(event)) return;
  TControl* target = captured_;
  if (target == nullptr) return;
  heldButtons_ &= ~ButtonBit(event.button);
  // Released before the control hears of it: a click handler may run a loop of its own.
  if (heldButtons_ == 0) EndCapture();
  SendMouse(*target, event, false);
}

void TForm::HandleMouseMove(const Event& event) {
  if (HandleScrollBarMouse(event)) return;
  TControl* target = captured_ != nullptr ? captured_ : ControlAt(event.position);
  if (target != nullptr) SendMouse(*target, event, false);
}

void TForm::SendMouse(TControl& target, const Event& event, bool doubleClick) {
  const MouseInput::Kind kind = event.kind == Event::Kind::MouseDown ? MouseInput::Kind::Down
                                : event.kind == Event::Kind::MouseUp ? MouseInput::Kind::Up
                                                                     : MouseInput::Kind::Move;
  const Rect shown = ShownBounds(target);
  const bool inside = target.Visible() && shown.Contains(event.position);
  target.HandleMouse({kind, event.button, RelativeTo(shown, event.position), doubleClick, inside});
}

void TForm::EndCapture() {
  captured_ = nullptr;
  heldButtons_ = 0;
}

// The bars take a press on them and every mouse event while they hold the button.
bool TForm::HandleScrollBarMouse(const Event& event) {
  switch (event.kind) {
    case Event::Kind::MouseDown:
      if (scrollBars_.Captured()) return true;  // the held bar keeps the mouse
      if (captured_ != nullptr || !scrollBars_.Contains(event.position)) return false;
      ScrollBarsChanged(event.button == MouseButton::Left && scrollBars_.MouseDown(event.position));
      return true;
    case Event::Kind::MouseMove:
      if (!scrollBars_.Captured()) return false;
      ScrollBarsChanged(scrollBars_.MouseMove(event.position));
      return true;
    case Event::Kind::MouseUp:
      if (!scrollBars_.Captured()) return false;
      // Only the left button holds a bar; other buttons' releases leave it held.
      if (event.button == MouseButton::Left) {
        scrollBars_.MouseUp();
        ScrollBarsChanged(false);
      }
      return true;
    default:
      return false;
  }
}

void TForm::HandleWheel(const Event& event) {
  if (onMouseWheel && onMouseWheel(event)) return;
  if (scrollBars_.Wheel(event.wheel)) ScrollBarsChanged(true);
}

// Scrolling moves every control; otherwise only the bars' look may have changed.
void TForm::ScrollBarsChanged(bool scrolled) {
  if (scrolled) {
    Invalidate();
    return;
  }
  Invalidate(scrollBars_.Horizontal().Bounds());
  Invalidate(scrollBars_.Vertical().Bounds());
}

// Controls may have moved, appeared or hidden since the last turn: the extent follows them.
void TForm::UpdateScrollBars() {
  if (!scrollBars_.Layout(clientSize_, ControlsExtent())) return;
  AlignControls();
  Invalidate();
}

Size TForm::ControlsExtent() const {
  Size extent;
  for (const TControl* control : Controls()) {
    if (!control->Visible() || control->Align() == TAlign::Client) continue;
    extent.width = std::max(extent.width, control->BoundsRect().Right());
    extent.height = std::max(extent.height, control->BoundsRect().Bottom());
  }
  return extent;
}

// A key typed just before the window closed: the key preview may pass it on to the window it
// belongs to; the controls are no longer on the screen to take it.
void TForm::PreviewClosedKey(const Event& event) {
  if (onKeyPreview) onKeyPreview(event);
}

void TForm::HandleKey(const Event& event) {
  if (onKeyPreview && onKeyPreview(event)) return;
  if (event.key == Key::Tab) {
    MoveFocus(!event.modifiers.shift);
    return;
  }
  if (activeControl_ != nullptr && activeControl_->CanFocus() &&
      activeControl_->HandleKey(event.key, event.modifiers)) {
    return;
  }
  if (event.key == Key::Character && !event.modifiers.ctrl && PressAccelerator(event.character)) {
    return;
  }
  if (event.key == Key::Return) {
    for (TWinControl* control : WinControls()) {
      if (control->IsDefault() && control->CanFocus()) {
        control->Click();
        return;
      }
    }
  }
}

bool TForm::PressAccelerator(char letter) {
  for (TWinControl* control : WinControls()) {
    if (control->CanFocus() && control->IsAccelerator(letter)) {
      control->Click();
      return true;
    }
  }
  return false;
}

void TForm::MoveFocus(bool forward) {
  std::vector<TWinControl*> stops = WinControls();
  std::erase_if(stops, [](const TWinControl* control) { return !control->CanFocus() || !control->TabStop(); });
  if (stops.empty()) return;
  std::ranges::stable_sort(stops, {}, &TWinControl::TabOrder);
  const auto current = std::ranges::find(stops, activeControl_);
  const auto count = static_cast<std::ptrdiff_t>(stops.size());
  std::ptrdiff_t next = 0;
  if (current != stops.end()) {
    next = (current - stops.begin() + (forward ? 1 : count - 1)) % count;
  } else if (!forward) {
    next = count - 1;
  }
  SetActiveControl(stops[static_cast<std::size_t>(next)]);
}

// The window's pixels may be new even when the size comes back to the form's: paint them whole.
void TForm::HandleResize(Size size) {
  if (size == clientSize_) {
    Invalidate();
    return;
  }
  ApplyClientSize(size);
}

void TForm::AlignControls() {
  for (TControl* control : Controls()) {
    if (control->Align() == TAlign::Client) control->SetBounds(ViewRect());
  }
}
