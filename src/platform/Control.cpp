/*
 * Keeps a control's bounds, visibility and enabled state, and asks its form to repaint whatever
 * area a change touches. It also turns mouse input into the control's events. The owner must be a
 * TForm, because the constructor's dynamic_cast to a reference throws std::bad_cast otherwise.
 */
#include "platform/Control.h"

#include "platform/Form.h"

TControl::TControl(TComponent& owner) : TComponent(&owner), form_(dynamic_cast<TForm&>(owner)) {}

void TControl::SetBounds(const Rect& bounds) {
  if (bounds == bounds_) return;
  // Invalidates both the old and the new area, so a move also repaints where the control used to
  // be.
  Invalidate();
  bounds_ = bounds;
  Invalidate();
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  // Invalidates even when the control becomes hidden, unlike Invalidate, which does nothing while
  // the control is invisible. This repaints the area the control leaves.
  form_.Invalidate(form_.ShownBounds(*this));
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Invalidate();
}

void TControl::SetAlign(TAlign align) {
  align_ = align;
  if (align_ == TAlign::Client) SetBounds(form_.ViewRect());
}

void TControl::Invalidate() {
  if (visible_) form_.Invalidate(form_.ShownBounds(*this));
}

void TControl::Click() {
  if (onClick) onClick(*this);
}

void TControl::HandleMouse(const MouseInput& input) {
  switch (input.kind) {
    case MouseInput::Kind::Down:
      if (onMouseDown) onMouseDown(*this, input.button, input.position);
      if (input.button != MouseButton::Left) return;
      pressed_ = input.inside && !input.doubleClick;
      if (input.doubleClick && onDblClick) onDblClick(*this);
      return;
    case MouseInput::Kind::Up: {
      const bool clicked = pressed_ && input.inside && input.button == MouseButton::Left;
      if (input.button == MouseButton::Left) pressed_ = false;
      if (onMouseUp) onMouseUp(*this, input.button, input.position);
      if (clicked) Click();
      return;
    }
    case MouseInput::Kind::Move:
      if (onMouseMove) onMouseMove(*this, input.button, input.position);
      return;
  }
}
