#include "platform/Form.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Control.h"
#include "platform/WinControl.h"

namespace {

// More separate dirty areas than this are painted as their bounding rectangle.
constexpr std::size_t kMaxDirtyAreas = 8;

bool IsClickable(const TControl& control, Point position) {
  return control.Visible() && control.Enabled() && control.BoundsRect().Contains(position);
}

Point RelativeTo(const TControl& control, Point position) {
  return {position.x - control.Left(), position.y - control.Top()};
}

}  // namespace

TForm::TForm(TApplication& application) : application_(application) {}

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
  clientSize_ = size;
  frame_ = Surface(size.width, size.height, color_);
  AlignControls();
  Invalidate();
}

void TForm::Show() {
  if (window_ != 0) return;
  window_ = application_.GetBackend().OpenWindow({caption_, clientSize_, true});
  frame_ = Surface(clientSize_.width, clientSize_.height, color_);
  if (activeControl_ == nullptr) MoveFocus(true);
  Invalidate();
  Update();
}

void TForm::Close() {
  if (window_ == 0) return;
  application_.GetBackend().CloseWindow(window_);
  window_ = 0;
  dirty_.clear();
  application_.FormClosed(*this);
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
  if (window_ == 0 || dirty_.empty()) return;
  const std::vector<Rect> areas = std::move(dirty_);
  dirty_.clear();
  for (const Rect& area : areas) Paint(area);
  application_.GetBackend().Present(window_, frame_, areas);
}

void TForm::Paint(const Rect& area) {
  frame_.Fill(area, color_);
  const std::vector<TControl*> controls = Controls();
  for (const bool windowed : {false, true}) {
    for (TControl* control : controls) {
      if (control->IsWindowed() != windowed || !control->Visible()) continue;
      const Rect clip = control->BoundsRect().Intersect(area);
      if (clip.Empty()) continue;
      TCanvas canvas(frame_, {control->Left(), control->Top()}, clip);
      canvas.font = font_;
      control->Paint(canvas);
    }
  }
}

std::vector<TControl*> TForm::Controls() const {
  std::vector<TControl*> controls;
  for (const auto& component : Components()) {
    if (auto* control = dynamic_cast<TControl*>(component.get())) controls.push_back(control);
  }
  return controls;
}

void TForm::SetActiveControl(TWinControl* control) {
  if (control == activeControl_) return;
  if (activeControl_ != nullptr) activeControl_->Invalidate();
  activeControl_ = control;
  if (activeControl_ != nullptr) activeControl_->Invalidate();
}

void TForm::HandleEvent(const Event& event) {
  switch (event.kind) {
    case Event::Kind::MouseDown: HandleMouseDown(event); break;
    case Event::Kind::MouseUp: HandleMouseUp(event); break;
    case Event::Kind::MouseMove: HandleMouseMove(event); break;
    case Event::Kind::MouseWheel: break;
    case Event::Kind::KeyDown: HandleKey(event); break;
    case Event::Kind::Resize: HandleResize(event.size); break;
    case Event::Kind::Expose: Invalidate(); break;
    case Event::Kind::CloseRequest: Close(); break;
  }
}

TControl* TForm::ControlAt(Point position) const {
  const std::vector<TControl*> controls = Controls();
  for (const bool windowed : {true, false}) {
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
      if ((*it)->IsWindowed() == windowed && IsClickable(**it, position)) return *it;
    }
  }
  return nullptr;
}

void TForm::HandleMouseDown(const Event& event) {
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
  target->HandleMouse({MouseInput::Kind::Down, event.button, RelativeTo(*target, event.position),
                       doubleClick, true});
}

void TForm::HandleMouseUp(const Event& event) {
  TControl* target = std::exchange(captured_, nullptr);
  if (target == nullptr) return;
  const bool inside = target->Visible() && target->BoundsRect().Contains(event.position);
  target->HandleMouse(
      {MouseInput::Kind::Up, event.button, RelativeTo(*target, event.position), false, inside});
}

void TForm::HandleMouseMove(const Event& event) {
  TControl* target = captured_ != nullptr ? captured_ : ControlAt(event.position);
  if (target == nullptr) return;
  const bool inside = target->BoundsRect().Contains(event.position);
  target->HandleMouse(
      {MouseInput::Kind::Move, event.button, RelativeTo(*target, event.position), false, inside});
}

void TForm::HandleKey(const Event& event) {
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
    for (TControl* control : Controls()) {
      auto* windowed = dynamic_cast<TWinControl*>(control);
      if (windowed != nullptr && windowed->IsDefault() && windowed->CanFocus()) {
        windowed->Click();
        return;
      }
    }
  }
}

bool TForm::PressAccelerator(char letter) {
  for (TControl* control : Controls()) {
    auto* windowed = dynamic_cast<TWinControl*>(control);
    if (windowed != nullptr && windowed->CanFocus() && windowed->IsAccelerator(letter)) {
      windowed->Click();
      return true;
    }
  }
  return false;
}

void TForm::MoveFocus(bool forward) {
  std::vector<TWinControl*> stops;
  for (TControl* control : Controls()) {
    auto* windowed = dynamic_cast<TWinControl*>(control);
    if (windowed != nullptr && windowed->CanFocus() && windowed->TabStop()) stops.push_back(windowed);
  }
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

void TForm::HandleResize(Size size) {
  if (size == clientSize_) return;
  SetClientSize(size);
}

void TForm::AlignControls() {
  for (TControl* control : Controls()) {
    if (control->Align() == TAlign::Client) {
      control->SetBounds({0, 0, clientSize_.width, clientSize_.height});
    }
  }
}
