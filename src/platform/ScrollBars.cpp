/*
 * Implements the geometry and mouse handling of the form's scroll bars. Each bar keeps a position
 * clamped to 0..range-page, and derives its track, thumb and arrow boxes from its bounds on every
 * call, so nothing is cached between calls. TFormScrollBars decides which bars show and places
 * them. It routes mouse and wheel input to the bars and paints them into the form's frame. Layout
 * must run before input or painting, because until then both bars have empty bounds.
 */
#include "platform/ScrollBars.h"

#include <algorithm>
#include <tuple>

#include "platform/Edges.h"

namespace {

// The shortest thumb in pixels, so that it stays grabbable; when even this does not fit the track,
// no thumb is drawn.
constexpr int kMinThumb = 8;
// Each wheel step moves three lines of kLine pixels: 24 pixels.
constexpr int kWheelLines = 3;

enum class Direction { Up, Down, Left, Right };

// A small black triangle pointing in `direction`, centred in `box`.
void DrawArrow(TCanvas& canvas, const Rect& box, Direction direction) {
  const int cx = box.left + box.width / 2;
  const int cy = box.top + box.height / 2;
  // Four lines of 1, 3, 5 and 7 pixels make a triangle 4 deep and 7 wide, with the tip 2 pixels
  // before the centre.
  for (int i = 0; i < 4; ++i) {  // i: distance from the tip
    const int length = 2 * i + 1;
    switch (direction) {
      case Direction::Up: canvas.HorizontalLine(cx - i, cy - 2 + i, length, clBtnText); break;
      case Direction::Down: canvas.HorizontalLine(cx - i, cy + 1 - i, length, clBtnText); break;
      case Direction::Left: canvas.VerticalLine(cx - 2 + i, cy - i, length, clBtnText); break;
      case Direction::Right: canvas.VerticalLine(cx + 1 - i, cy - i, length, clBtnText); break;
    }
  }
}

// An arrow button: raised, or flat with the arrow shifted while held.
void DrawArrowButton(TCanvas& canvas, const Rect& box, Direction direction, bool held) {
  // A held button is drawn flat with a shadow-coloured edge, and its arrow is moved one pixel down
  // and right so that it looks pressed in.
  if (!held) {
    DrawArrow(canvas, DrawRaisedFace(canvas, box), direction);
    return;
  }
  DrawEdge(canvas, box, clBtnShadow, clBtnShadow);
  canvas.brush.color = clBtnFace;
  canvas.FillRect(Inset(box, 1));
  DrawArrow(canvas, box.Offset(1, 1), direction);
}

}  // namespace

// --- TFormScrollBar --------------------------------------------------------------------------

void TFormScrollBar::SetGeometry(const Rect& bounds, int range, int page) {
  bounds_ = bounds;
  // Raising the range to at least the page keeps MaxPosition at zero or above: a range of 300 with
  // a page of 400 becomes 400, with nothing to scroll.
  range_ = std::max(range, page);
  page_ = page;
  // A hidden bar drops its hold, so it no longer reports itself captured.
  if (!Visible()) held_ = Part::None;
  // Clamps the old position into the new range; a hidden bar goes back to 0.
  SetPosition(Visible() ? position_ : 0);
}

bool TFormScrollBar::ScrollBy(int delta) { return SetPosition(position_ + delta); }

bool TFormScrollBar::SetPosition(int position) {
  const int clamped = std::clamp(position, 0, std::max(MaxPosition(), 0));
  if (clamped == position_) return false;
  position_ = clamped;
  return true;
}

int TFormScrollBar::Along(Point point) const {
  return kind_ == TScrollBarKind::Horizontal ? point.x - bounds_.left : point.y - bounds_.top;
}

// On a bar shorter than two arrows, each arrow takes half of it and the track is empty: a length
// of 30 gives arrows of 15 and a track of 0.
int TFormScrollBar::ArrowLength() const { return std::min(kThickness, Length() / 2); }

TFormScrollBar::Span TFormScrollBar::Track() const {
  return {ArrowLength(), Length() - 2 * ArrowLength()};
}

TFormScrollBar::Span TFormScrollBar::Thumb() const {
  const Span track = Track();
  // With nothing to scroll there is no thumb, which also avoids dividing by zero below.
  if (range_ <= 0 || MaxPosition() <= 0) return {};
  // The thumb is the in-view share of the track: a track of 200 with a page of 100 and a range of
  // 400 gives 50.
  const int length = std::max(track.length * page_ / range_, kMinThumb);
  if (length > track.length) return {};
  // The free travel is scaled by position/MaxPosition: track start 17, length 200, thumb 50,
  // position 150 of 300 gives 17 + 150*150/300 = 92.
  return {track.start + (track.length - length) * position_ / MaxPosition(), length};
}

TFormScrollBar::Part TFormScrollBar::PartAt(int along) const {
  const Span track = Track();
  if (along < track.start) return Part::LineBack;
  if (along >= track.start + track.length) return Part::LineForward;
  const Span thumb = Thumb();
  // Without a thumb, a press on the track does nothing.
  if (thumb.length == 0) return Part::None;
  if (along < thumb.start) return Part::PageBack;
  if (along >= thumb.start + thumb.length) return Part::PageForward;
  return Part::Thumb;
}

Rect TFormScrollBar::ToRect(Span span) const {
  return kind_ == TScrollBarKind::Horizontal ? Rect{span.start, 0, span.length, bounds_.height}
                                             : Rect{0, span.start, bounds_.width, span.length};
}

bool TFormScrollBar::MouseDown(Point point) {
  const int along = Along(point);
  held_ = PartAt(along);
  switch (held_) {
    case Part::LineBack: return ScrollBy(-kLine);
    case Part::LineForward: return ScrollBy(kLine);
    case Part::PageBack: return ScrollBy(-page_);
    case Part::PageForward: return ScrollBy(page_);
    // Remembers where in the thumb it was grabbed, so that dragging keeps that spot under the
    // pointer instead of jumping the thumb's start to it.
    case Part::Thumb: grab_ = along - Thumb().start; return false;
    case Part::None: return false;
  }
  return false;
}

bool TFormScrollBar::MouseMove(Point point) {
  if (held_ != Part::Thumb) return false;
  const Span track = Track();
  // The pixels the thumb can slide across; zero means dragging cannot move the position.
  const int travel = track.length - Thumb().length;
  if (travel <= 0) return false;
  const int thumbStart = Along(point) - grab_ - track.start;
  // Inverts Thumb(): with a travel of 150 and a MaxPosition of 300, a thumb start 75 pixels into
  // the track gives position 150.
  return SetPosition(thumbStart * MaxPosition() / travel);
}

void TFormScrollBar::Paint(TCanvas& canvas) const {
  const bool horizontal = kind_ == TScrollBarKind::Horizontal;
  const Span track = Track();
  canvas.brush.color = clScrollBar;
  canvas.FillRect(ToRect(track));
  if (const Span thumb = Thumb(); thumb.length > 0) DrawRaisedFace(canvas, ToRect(thumb));
  // The arrows are placed in bar-local coordinates by ToRect, because the canvas origin is the
  // bar's top-left, whereas Along works from points in the client area.
  DrawArrowButton(canvas, ToRect({0, ArrowLength()}), horizontal ? Direction::Left : Direction::Up,
                  held_ == Part::LineBack);
  DrawArrowButton(canvas, ToRect({track.start + track.length, ArrowLength()}),
                  horizontal ? Direction::Right : Direction::Down, held_ == Part::LineForward);
}

// --- TFormScrollBars -------------------------------------------------------------------------

bool TFormScrollBars::Layout(Size client, Size extent) {
  constexpr int kBar = TFormScrollBar::kThickness;
  bool horizontal = client.width < extent.width;
  bool vertical = client.height < extent.height;
  // Each bar takes room from the other direction, which may then need its bar too.
  if (horizontal && !vertical) vertical = client.height - kBar < extent.height;
  if (vertical && !horizontal) horizontal = client.width - kBar < extent.width;

  // This snapshot is what the new layout is compared against to report a change.
  const auto before = Shown();
  view_ = {0, 0, std::max(client.width - (vertical ? kBar : 0), 0),
           std::max(client.height - (horizontal ? kBar : 0), 0)};
  // A bar that is not needed gets an empty Rect, which hides it and resets its position to 0.
  horizontal_.SetGeometry(horizontal ? Rect{0, view_.height, view_.width, kBar} : Rect{}, extent.width,
                          view_.width);
  vertical_.SetGeometry(vertical ? Rect{view_.width, 0, kBar, view_.height} : Rect{}, extent.height,
                        view_.height);
  return Shown() != before;
}

std::tuple<Rect, Point, int, int> TFormScrollBars::Shown() const {
  return {view_, Offset(), horizontal_.Range(), vertical_.Range()};
}

Rect TFormScrollBars::Corner() const {
  // The corner square exists only when both bars show.
  if (!horizontal_.Visible() || !vertical_.Visible()) return {};
  return {view_.width, view_.height, TFormScrollBar::kThickness, TFormScrollBar::kThickness};
}

bool TFormScrollBars::Contains(Point point) const {
  return horizontal_.Bounds().Contains(point) || vertical_.Bounds().Contains(point) ||
         Corner().Contains(point);
}

bool TFormScrollBars::MouseDown(Point point) {
  // A press on the corner square reaches neither bar and changes nothing.
  if (horizontal_.Bounds().Contains(point)) return horizontal_.MouseDown(point);
  if (vertical_.Bounds().Contains(point)) return vertical_.MouseDown(point);
  return false;
}

bool TFormScrollBars::MouseMove(Point point) {
  // Both bars are called rather than short-circuited, although only the bar holding its thumb can
  // move.
  const bool movedHorizontally = horizontal_.MouseMove(point);
  const bool movedVertically = vertical_.MouseMove(point);
  return movedHorizontally || movedVertically;
}

void TFormScrollBars::MouseUp() {
  horizontal_.MouseUp();
  vertical_.MouseUp();
}

bool TFormScrollBars::Wheel(int steps) {
  // The sign is flipped because positive steps scroll towards the top: one step moves the position
  // by -24.
  return vertical_.Visible() && vertical_.ScrollBy(-steps * kWheelLines * TFormScrollBar::kLine);
}

void TFormScrollBars::Paint(Surface& frame, const Rect& area) const {
  for (const TFormScrollBar* bar : {&horizontal_, &vertical_}) {
    const Rect clip = bar->Bounds().Intersect(area);
    if (clip.Empty()) continue;
    // The canvas draws at the bar's top-left, clipped to the part of the bar inside `area`.
    TCanvas canvas(frame, {bar->Bounds().left, bar->Bounds().top}, clip);
    bar->Paint(canvas);
  }
  // Corner is empty unless both bars show, and then nothing is filled.
  frame.Fill(Corner().Intersect(area), clBtnFace);
}
