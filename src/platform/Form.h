#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Font.h"
#include "platform/Geometry.h"
#include "platform/ScrollBars.h"
#include "platform/Surface.h"

class TApplication;
class TControl;
class TWinControl;

// A top-level window: it owns its controls and paints them into its window's pixels.
//
// Painting: controls mark rectangles dirty; Update paints every dirty area at once (the form
// colour, then the graphic controls in creation order, then the windowed controls above them,
// each clipped to its bounds) and presents those areas. It paints straight into the pixels the
// back end lends, or else into a framebuffer of its own the size of the client area. The
// application's loop calls Update when it is idle; a control may call it to be on the screen
// at once.
//
// Input: the mouse as the table above TControl::HandleMouse says (Control.h). Keys go to the
// focused control, then to the control whose accelerator they are, then Enter to the default
// control. The wheel goes to onMouseWheel, then to the scroll bars.
//
// Scrolling: when the visible controls that are not client-aligned extend beyond the client
// area, the form shows scroll bars of its own, which move those controls as they are painted
// and hit; client-aligned controls stay put and fill the area the bars leave free.
class TForm : public TComponent {
 public:
  explicit TForm(TApplication& application);
  ~TForm() override;

  TApplication& Application() const { return application_; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font) { font_ = font; }

  Size ClientSize() const { return clientSize_; }
  // Of an open window too, whose frame's top-left corner stays.
  void SetClientSize(Size size);
  // Whether the user can resize the window; set before Show.
  void SetResizable(bool resizable) { resizable_ = resizable; }

  // The client area that the scroll bars leave free, and how far the controls are scrolled.
  const Rect& ViewRect() const { return scrollBars_.View(); }
  Point ScrollOffset() const { return scrollBars_.Offset(); }
  const TFormScrollBars& ScrollBars() const { return scrollBars_; }
  // Where `control` is shown in the client area, after scrolling.
  Rect ShownBounds(const TControl& control) const;

  // Opens the window, centred on the screen, and paints it.
  void Show();
  // Opens the window with the top-left corner of its frame at `position` on the screen, and
  // paints it.
  void ShowAt(Point position);
  // Closes the window; closing the main form ends the application's loop.
  void Close();
  bool Showing() const { return window_ != 0; }
  WindowId Window() const { return window_; }

  void Invalidate(const Rect& area);
  void Invalidate() { Invalidate({0, 0, clientSize_.width, clientSize_.height}); }
  // Paints every area waiting to be painted and presents it; nothing while there is no window.
  void Update();

  // Destroys every control of the form and calls `build` to make others in their place, as for
  // a layout of another size; the form's other components (timers) stay. The focus goes to the
  // first new control that takes it, and the whole client area is painted anew. Not for a
  // handler of one of the controls it destroys.
  void ReplaceControls(const std::function<void()>& build);

  // The controls of this form in creation order.
  std::vector<TControl*> Controls() const;
  // The windowed controls of this form in creation order.
  std::vector<TWinControl*> WinControls() const;

  TWinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* control);

  // Handles one event addressed to this form's window; of a window it has closed, the keys
  // typed before it closed reach the key preview alone.
  void HandleEvent(const Event& event);

  // What the last Update painted into: the window's pixels or the form's own framebuffer.
  const Surface& Frame() const { return frame_; }

  // Sees every key before the focused control does (the form's key preview); returns true
  // when it used the key, which then goes no further.
  std::function<bool(const Event& key)> onKeyPreview;
  // Sees every turn of the mouse wheel over the window before the form's scroll bars do;
  // returns true when it used it, which then scrolls nothing else.
  std::function<bool(const Event& wheel)> onMouseWheel;
  // Called after the window has closed, whoever closed it.
  std::function<void(TForm& sender)> onClose;

 private:
  void Open(std::optional<Point> position);
  void PreviewClosedKey(const Event& event);
  void HandleMouseDown(const Event& event);
  void HandleMouseUp(const Event& event);
  void HandleMouseMove(const Event& event);
  void SendMouse(TControl& target, const Event& event, bool doubleClick);
  void EndCapture();
  void HandleWheel(const Event& event);
  bool HandleScrollBarMouse(const Event& event);
  void ScrollBarsChanged(bool scrolled);
  void UpdateScrollBars();
  Size ControlsExtent() const;
  void HandleKey(const Event& event);
  void HandleResize(Size size);
  void ApplyClientSize(Size size);
  bool PressAccelerator(char letter);
  void MoveFocus(bool forward);
  TControl* ControlAt(Point position) const;
  void TakeFrame();
  void Paint(const Rect& area, const std::vector<TControl*>& controls);
  void AlignControls();

  TApplication& application_;
  std::string caption_;
  TColor color_ = clBtnFace;
  TFont font_;
  Size clientSize_{640, 480};
  bool resizable_ = true;
  TFormScrollBars scrollBars_;
  WindowId window_ = 0;
  Surface frame_;
  std::vector<Rect> dirty_;
  TWinControl* activeControl_ = nullptr;

  // Mouse state: the control that holds the mouse and the buttons held since it took it (one
  // bit a MouseButton), and what a double click needs.
  TControl* captured_ = nullptr;
  unsigned heldButtons_ = 0;
  TControl* lastPressed_ = nullptr;
  std::optional<Milliseconds> lastPressTime_;
};
