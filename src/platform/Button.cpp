/*
 * Implements the push button's state and look. Setting the caption, font or default flag repaints
 * the button, and keys and the mouse turn into clicks. Paint draws the frame, face and focus
 * rectangle and hands the face to PaintFace, which subclasses override to draw more than the
 * caption. The pressed look follows down_, which HandleMouse derives from the base class's
 * pressed_ after that has run.
 */
#include "platform/Button.h"

#include <cctype>

#include "platform/Edges.h"
#include "platform/Form.h"
#include "platform/Text.h"

TButton::TButton(TComponent& owner) : TWinControl(owner) {}

void TButton::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Invalidate();
}

const TFont& TButton::Font() const { return font_ ? *font_ : Form().Font(); }

void TButton::SetFont(const TFont& font) {
  font_ = font;
  Invalidate();
}

void TButton::SetDefault(bool isDefault) {
  default_ = isDefault;
  Invalidate();
}

bool TButton::IsAccelerator(char letter) const {
  const char accelerator = AcceleratorLetter(caption_);
  // A caption without an accelerator yields 0, which matches no letter.
  return accelerator != 0 && accelerator == std::tolower(static_cast<unsigned char>(letter));
}

bool TButton::HandleKey(Key key, KeyModifiers modifiers) {
  // Space or Return with Alt or Ctrl is reported unhandled, so it is left to the caller.
  if ((key != Key::Space && key != Key::Return) || modifiers.alt || modifiers.ctrl) return false;
  Click();
  return true;
}

void TButton::HandleMouse(const MouseInput& input) {
  // Shown released before a click handler runs, which may block for a while.
  if (input.kind == MouseInput::Kind::Up && input.button == MouseButton::Left) SetDown(false);
  MouseInput press = input;
  press.doubleClick = false;  // the second press of a double click is a press like any other
  TControl::HandleMouse(press);
  // Runs after the base class has updated pressed_. A left press inside shows the button down, and
  // a move while held shows it down only while the pointer is inside.
  if (input.kind != MouseInput::Kind::Up) SetDown(pressed_ && input.inside);
}

void TButton::SetDown(bool down) {
  if (down == down_) return;
  down_ = down;
  Invalidate();
}

void TButton::Paint(TCanvas& canvas) {
  Rect area{0, 0, Width(), Height()};
  // The default button wears the black frame only while no other button has the focus.
  const auto* focus = dynamic_cast<const TButton*>(Form().ActiveControl());
  const bool framed = Focused() || down_ || (default_ && focus == nullptr);
  if (framed) {
    DrawEdge(canvas, area, clBlack, clBlack);
    area = Inset(area, 1);
  }
  Rect face;
  if (down_) {
    DrawEdge(canvas, area, clBtnShadow, clBtnShadow);
    face = Inset(area, 1);
    canvas.brush.color = clBtnFace;
    canvas.FillRect(face);
    // The face shifts one pixel down and right after the fill, so the caption looks pushed in
    // while the fill still covers the whole inner area.
    face = face.Offset(1, 1);
  } else {
    face = DrawRaisedFace(canvas, area);
  }
  canvas.font = Font();
  PaintFace(canvas, face);
  if (Focused()) DrawFocusRect(canvas, Inset({0, 0, Width(), Height()}, 4));
}

void TButton::PaintFace(TCanvas& canvas, const Rect& face) {
  const Size text = CaptionExtent(canvas);
  // Centres the caption on the face. For example, a face 75 wide at left 3 with text 40 wide puts
  // the text at x = 3 + 35 / 2 = 20.
  DrawCaption(canvas, {face.left + (face.width - text.width) / 2, face.top + (face.height - text.height) / 2});
}

Size TButton::CaptionExtent(TCanvas& canvas) const {
  return canvas.TextExtent(caption_, Ampersands::MarkAccelerator);
}

void TButton::DrawCaption(TCanvas& canvas, Point topLeft) const {
  auto draw = [&](Point at, TColor color) {
    canvas.font.color = color;
    canvas.TextOut(at.x, at.y, caption_, Ampersands::MarkAccelerator);
  };
  if (Enabled()) {
    draw(topLeft, clBtnText);
  } else {
    draw({topLeft.x + 1, topLeft.y + 1}, clBtnHighlight);
    draw(topLeft, clGrayText);
  }
}
