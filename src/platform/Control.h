#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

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
  // The one entry point for mouse input. The form routes the mouse; this raises the events.
  //
  //   input                           | goes to                          | raises
  //   --------------------------------+----------------------------------+-------------------------
  //   press, no button held           | the topmost visible, enabled     | onMouseDown; a left
  //                                   | control under the pointer (1),   | press starts a click
  //                                   | which now holds the mouse        |
  //   left press, a double click (2)  | that control                     | onMouseDown, onDblClick;
  //                                   |                                  | starts no click (3)
  //   press, a button held            | the control holding the mouse    | onMouseDown; a left
  //                                   |                                  | press over it starts a
  //                                   |                                  | click
  //   move                            | the control holding the mouse,   | onMouseMove
  //                                   | else the one under the pointer   |
  //   release                         | the control holding the mouse,   | onMouseUp; onClick if it
  //                                   | which lets go once all are up    | ends a left click over it
  //   press on the form's scroll bars | the bars, until it is released   | nothing
  //
  // (1) buttons first, then graphic controls, the last created first.
  // (2) the last press was a left press on the same control, within the double-click time,
  //     and not itself a double click's second press.
  // (3) TButton takes it as a press like any other: both presses of a double click click it.
  // A press of a button the form believes held means its release was lost: the control holding
  // the mouse lets go, and the press goes out afresh.
  virtual void HandleMouse(const MouseInput& input);

 protected:
  bool pressed_ = false;  // the left button went down on this control and is still held

 private:
  TForm& form_;
  Rect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
  TAlign align_ = TAlign::None;
};

// A control without a window of its own: it paints on the form, below every windowed control,
// and takes no focus.
class TGraphicControl : public TControl {
 public:
  using TControl::TControl;
};
