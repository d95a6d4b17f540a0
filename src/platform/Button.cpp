#include "platform/Button.h"

#include <cctype>

#include "platform/AcceleratorText.h"
#include "platform/Edges.h"
#include "platform/Form.h"

namespace {

void DrawUnderlinedText(TCanvas& canvas, Point topLeft, const AcceleratorText& caption, TColor color) {
  canvas.font.color = color;
  canvas.TextOut(topLeft.x, topLeft.y, caption.text);
  if (!caption.underlined) return;
  const std::size_t at = *caption.underlined;
  const int x = canvas.TextExtent(std::string_view(caption.text).substr(0, at)).width;
  const Size letter = canvas.TextExtent(std::string_view(caption.text).substr(at, 1));
  // Just below the baseline, one row above the bottom of the line.
  canvas.HorizontalLine(topLeft.x + x, topLeft.y + letter.height - 2, letter.width, color);
}

}  // namespace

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
  const std::optional<char> accelerator = AcceleratorOf(caption_);
  return accelerator && *accelerator == std::tolower(static_cast<unsigned char>(letter));
}

bool TButton::HandleKey(Key key, KeyModifiers modifiers) {
  if ((key != Key::Space && key != Key::Return) || modifiers.alt || modifiers.ctrl) return false;
  Click();
  return true;
}

bool TButton::HandleMouse(const MouseInput& input) {
  // Shown released before a click handler runs, which may block for a while.
  if (input.kind == MouseInput::Kind::Up && input.button == MouseButton::Left) SetDown(false);
  MouseInput press = input;
  press.doubleClick = false;  // the second press of a double click is a press like any other
  TControl::HandleMouse(press);
  if (input.kind != MouseInput::Kind::Up) SetDown(pressed_ && input.inside);
  return true;
}

void TButton::SetDown(bool down) {
  if (down == down_) return;
  down_ = down;
  Invalidate();
}

void TButton::Paint(TCanvas& canvas) {
  Rect area{0, 0, Width(), Height()};
  const bool framed = default_ || Focused() || down_;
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
  DrawCaption(canvas, {face.left + (face.width - text.width) / 2, face.top + (face.height - text.height) / 2});
}

Size TButton::CaptionExtent(TCanvas& canvas) const {
  return canvas.TextExtent(ParseAccelerator(caption_).text);
}

void TButton::DrawCaption(TCanvas& canvas, Point topLeft) const {
  const AcceleratorText caption = ParseAccelerator(caption_);
  if (Enabled()) {
    DrawUnderlinedText(canvas, topLeft, caption, clBtnText);
  } else {
    DrawUnderlinedText(canvas, {topLeft.x + 1, topLeft.y + 1}, caption, clBtnHighlight);
    DrawUnderlinedText(canvas, topLeft, caption, clGrayText);
  }
}
