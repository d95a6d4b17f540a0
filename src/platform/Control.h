#pragma once

#include <functional>

#include "platform/Canvas.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Geometry.h"

class TForm;

using TNotifyEvent = std::function<void(TComponent& sender)>;
using TMouseEvent = std::function<void(TComponent& sender, MouseButton button, Point position)>;

enum class TAlign { None, Client };

// A mouse event as one control sees it: `position` is in the control's own coordinates.
struct MouseInput {
  enum class Kind { Down, Up, Move } kind = Kind::Down;
  MouseButton button = MouseButton::Left;
  Point position;
  bool doubleClick = false;  // the second press on the same control within the double-click time
  bool inside = true;        // the pointer is over the control
};

// Something visible on a form: bounds in client coordinates, visibility, enabled state,
// mouse events. The form paints controls and routes input to them; a control never paints
// outside its bounds.
class TControl : public TComponent {
 public:
  explicit TControl(TComponent& owner);

  TForm& Form() const { return form_; }

  const Rect& BoundsRect() const { return bounds_; }
  void SetBounds(const Rect& bounds);
  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.width; }
  int Height() const { return bounds_.height; }
  void SetWidth(int width) { SetBounds({bounds_.left, bounds_.top, width, bounds_.height}); }
  void SetHeight(int height) { SetBounds({bounds_.left, bounds_.top, bounds_.width, height}); }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  // Marks the control's area for repainting; the form paints it at its next Update.
  void Invalidate();

  TNotifyEvent onClick;
  TNotifyEvent onDblClick;
  TMouseEvent onMouseDown;
  TMouseEvent onMouseUp;
  TMouseEvent onMouseMove;

  // Raises onClick, as a click of the user does.
  virtual void Click();

  // Paints the control; the canvas origin is its top-left corner, clipped to its bounds.
  virtual void Paint(TCanvas& canvas) = 0;
  // Windowed controls (buttons) lie above every graphic control and can take the focus.
  virtual bool IsWindowed() const { return false; }
  // The one entry point for mouse input; true when the control used the event.
  virtual bool HandleMouse(const MouseInput& input);

 protected:
  bool pressed_ = false;  // the left button went down on this control and is still held

 private:
  TForm& form_;
  Rect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  TAlign align_ = TAlign::None;
};

// A control without a window of its own: it paints on the form and receives mouse events.
// A press and release over it is a click; a double click's second press raises onDblClick
// instead, and its release is no click.
class TGraphicControl : public TControl {
 public:
  using TControl::TControl;
};
