#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <tuple>

#include "platform/Canvas.h"
#include "platform/Geometry.h"
#include "platform/Surface.h"

enum class TScrollBarKind { Horizontal, Vertical };

// One scroll bar of a form in the classic look: an arrow button at each end, the track
// between them and a thumb whose length shows how much of the range is in view.
// Mouse: an arrow scrolls a line, a press on the track scrolls a page towards the pointer,
// the thumb follows the pointer while it is dragged. Points are in the form's client area.
class TFormScrollBar {
 public:
  static constexpr int kThickness = 17;
  static constexpr int kLine = 8;

  explicit TFormScrollBar(TScrollBarKind kind) : kind_(kind) {}

  bool Visible() const { return !bounds_.Empty(); }
  const Rect& Bounds() const { return bounds_; }
  int Position() const { return position_; }
  int Range() const { return range_; }

  // Places the bar over `bounds` for a scrolled area `range` long of which `page` is in view,
  // keeping the position within range. An empty `bounds` hides the bar and scrolls back.
  void SetGeometry(const Rect& bounds, int range, int page);
  // Moves the position by `delta` within range; true when it moved.
  bool ScrollBy(int delta);

  // True when the position changed.
  bool MouseDown(Point point);
  bool MouseMove(Point point);
  void MouseUp() { held_ = Part::None; }
  bool Captured() const { return held_ != Part::None; }

  // Paints the bar; the canvas origin is the bar's top-left corner.
  void Paint(TCanvas& canvas) const;

 private:
  enum class Part { None, LineBack, LineForward, PageBack, PageForward, Thumb };
  struct Span {
    int start = 0;
    int length = 0;
  };

  int Length() const { return kind_ == TScrollBarKind::Horizontal ? bounds_.width : bounds_.height; }
  int Along(Point point) const;
  int MaxPosition() const { return range_ - page_; }
  int ArrowLength() const;
  Span Track() const;
  Span Thumb() const;  // empty when there is no room for it
  Part PartAt(int along) const;
  Rect ToRect(Span span) const;
  bool SetPosition(int position);

  TScrollBarKind kind_;
  Rect bounds_;
  int range_ = 0;
  int page_ = 0;
  int position_ = 0;
  Part held_ = Part::None;
  int grab_ = 0;  // where the thumb was taken, from its start
};

// The two scroll bars of a form and the rule for when each shows: a bar appears when the
// controls extend beyond the client area in its direction, counting the room the other
// bar takes when that one shows.
class TFormScrollBars {
 public:
  // Lays the bars out for the client area and the extent of the controls; true when
  // anything shown changed: the view, the scroll offset or a bar.
  bool Layout(Size client, Size extent);

  // The part of the client area the bars leave free.
  const Rect& View() const { return view_; }
  // How far the scrolled controls are moved up and left.
  Point Offset() const { return {horizontal_.Position(), vertical_.Position()}; }
  const TFormScrollBar& Horizontal() const { return horizontal_; }
  const TFormScrollBar& Vertical() const { return vertical_; }

  // True when `point` lies on a bar or the corner between them.
  bool Contains(Point point) const;
  bool Captured() const { return horizontal_.Captured() || vertical_.Captured(); }
  // Mouse input for the bars; true when the offset changed.
  bool MouseDown(Point point);
  bool MouseMove(Point point);
  void MouseUp();
  // Wheel steps scroll vertically, positive steps towards the top.
  bool Wheel(int steps);

  // Paints the parts of the bars within `area` of the form's frame.
  void Paint(Surface& frame, const Rect& area) const;

 private:
  Rect Corner() const;
  // What a change of layout is compared by.
  std::tuple<Rect, Point, int, int> Shown() const;

  Rect view_;
  TFormScrollBar horizontal_{TScrollBarKind::Horizontal};
  TFormScrollBar vertical_{TScrollBarKind::Vertical};
};
