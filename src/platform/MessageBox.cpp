#include "platform/MessageBox.h"

#include <algorithm>
#include <string>

#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/Text.h"

namespace {

constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kIconGap = 12;   // between the icon and the text
constexpr int kButtonGap = 16;  // between the text and the button
constexpr Size kButtonSize{75, 23};

// A yellow triangle with a black outline and a black "!", kIconSize square.
void DrawWarningIcon(TCanvas& canvas) {
  constexpr int kApex = 2;
  constexpr int kBase = kIconSize - 2;
  constexpr int kCentre = kIconSize / 2;
  for (int y = kApex; y <= kBase; ++y) {
    const int half = (y - kApex) * (kCentre - 1) / (kBase - kApex);
    canvas.HorizontalLine(kCentre - half, y, 2 * half + 1, y == kBase ? clBlack : clYellow);
    canvas.SetPixel(kCentre - half, y, clBlack);
    canvas.SetPixel(kCentre + half, y, clBlack);
  }
  canvas.brush.color = clBlack;
  canvas.FillRect({kCentre - 1, 11, 3, 11});  // the bar of the "!"
  canvas.FillRect({kCentre - 1, 24, 3, 3});   // its dot
}

// The icon and, right of it and centred on it, the text.
class TWarningBody : public TGraphicControl {
 public:
  TWarningBody(TComponent& owner, std::string text) : TGraphicControl(owner), text_(std::move(text)) {}

  void Paint(TCanvas& canvas) override {
    DrawWarningIcon(canvas);
    const Size text = canvas.TextExtent(text_);
    canvas.font.color = clBtnText;
    canvas.TextOut(kIconSize + kIconGap, (Height() - text.height) / 2, text_);
  }

 private:
  std::string text_;
};

// The box's button, which also takes Esc: the box has nothing to cancel, so Esc means OK.
class TOkButton : public TButton {
 public:
  using TButton::TButton;

  bool HandleKey(Key key, KeyModifiers modifiers) override {
    if (key != Key::Escape) return TButton::HandleKey(key, modifiers);
    Click();
    return true;
  }
};

}  // namespace

void ShowWarning(TApplication& application, std::string_view text) {
  TForm box(application);
  box.SetCaption("Warning");
  box.SetResizable(false);

  const Size textSize = MeasureText(box.Font(), text);
  const int bodyHeight = std::max(kIconSize, textSize.height);
  const int width = std::max(kIconSize + kIconGap + textSize.width, kButtonSize.width) + 2 * kMargin;
  const int buttonTop = kMargin + bodyHeight + kButtonGap;
  box.SetClientSize({width, buttonTop + kButtonSize.height + kMargin});

  auto& body = box.Add<TWarningBody>("Message", std::string(text));
  body.SetBounds({kMargin, kMargin, width - 2 * kMargin, bodyHeight});
  auto& ok = box.Add<TOkButton>("OK");
  ok.SetCaption("OK");
  ok.SetDefault(true);
  ok.SetBounds({(width - kButtonSize.width) / 2, buttonTop, kButtonSize.width, kButtonSize.height});
  ok.onClick = [&box](TComponent&) { box.Close(); };
  ok.SetFocus();

  application.RunModal(box);
}
