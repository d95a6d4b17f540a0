#include "app/Form1.h"

#include <string>

#include "app/Form1Layout.h"
#include "app/Links.h"
#include "cards/CardDeck.h"
#include "platform/Application.h"
#include "platform/BitBtn.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/MessageBox.h"
#include "platform/Shape.h"
#include "platform/SoundPlayer.h"
#include "platform/Timer.h"

namespace {

TFont ToFont(const layout::FontSpec& spec) {
  return {std::string(spec.name), spec.height, spec.bold, spec.color};
}

TAlignment ToAlignment(layout::TextAlign align) {
  switch (align) {
    case layout::TextAlign::Left: return TAlignment::LeftJustify;
    case layout::TextAlign::Right: return TAlignment::RightJustify;
    case layout::TextAlign::Center: return TAlignment::Center;
  }
  return TAlignment::LeftJustify;
}

// The alignment comes first: it decides which edge stays put when the label sizes itself.
void SetUpLabel(TLabel& label, const layout::ComponentSpec& spec) {
  label.SetAlignment(ToAlignment(spec.alignment));
  label.SetWordWrap(spec.wordWrap);
  label.SetTransparent(spec.transparent);
  label.SetColor(spec.color);
  label.SetFont(ToFont(spec.font));
  label.SetCaption(spec.caption);
}

void SetUpImage(TImage& image, const layout::ComponentSpec& spec) {
  if (!spec.picture.empty()) image.SetPicture(LoadBitmapResource(spec.picture));
  image.SetStretch(spec.stretch);
  if (spec.clientAligned) image.SetAlign(TAlign::Client);
}

void SetUpShape(TShape& shape, const layout::ComponentSpec& spec) {
  shape.SetBrush({spec.color, TBrushStyle::Solid});
  shape.SetPen({clBlack, TPenStyle::Solid});
}

void SetUpButton(TButton& button, const layout::ComponentSpec& spec) {
  button.SetCaption(std::string(spec.caption));
  button.SetFont(ToFont(spec.font));
  button.SetTabOrder(spec.tabOrder);
  button.SetTabStop(spec.tabStop);
  button.SetDefault(spec.isDefault);
}

void SetUpCard(TCardDeck& card, const layout::ComponentSpec& spec) {
  card.SetStretch(spec.stretch);
  card.SetValue(spec.value);
}

// Creates one component of the layout, owned by the form.
TControl& CreateComponent(TForm1& form, const layout::ComponentSpec& spec) {
  const std::string name(spec.name);
  switch (spec.kind) {
    case layout::Kind::Image: {
      auto& image = form.Add<TImage>(name);
      image.SetBounds(spec.bounds);
      SetUpImage(image, spec);
      return image;
    }
    case layout::Kind::Label: {
      // Sized to its text once everything is set, from the layout's bounds, as when loaded.
      auto& label = form.Add<TLabel>(name);
      label.SetAutoSize(false);
      SetUpLabel(label, spec);
      label.SetBounds(spec.bounds);
      label.SetAutoSize(true);
      return label;
    }
    case layout::Kind::Shape: {
      auto& shape = form.Add<TShape>(name);
      SetUpShape(shape, spec);
      return shape;
    }
    case layout::Kind::CardDeck: {
      auto& card = form.Add<TCardDeck>(name);
      SetUpCard(card, spec);
      return card;
    }
    case layout::Kind::Button: {
      auto& button = form.Add<TButton>(name);
      SetUpButton(button, spec);
      return button;
    }
    case layout::Kind::BitBtn: {
      auto& button = form.Add<TBitBtn>(name);
      SetUpButton(button, spec);
      if (!spec.picture.empty()) button.SetGlyph(LoadBitmapResource(spec.picture));
      return button;
    }
  }
  throw std::logic_error("unknown component kind");
}

}  // namespace

TForm1::TForm1(TApplication& application) : TForm(application) {
  SetCaption(std::string(layout::kCaption));
  SetColor(layout::kColor);
  SetFont(ToFont({}));
  SetClientSize(layout::kClientSize);
  for (const layout::ComponentSpec& spec : layout::Components()) {
    TControl& control = CreateComponent(*this, spec);
    // Labels size themselves to their text; everything else keeps the layout's bounds.
    if (spec.kind != layout::Kind::Label) control.SetBounds(spec.bounds);
    control.SetVisible(spec.visible);
    control.SetEnabled(spec.enabled);
    if (spec.onClick != nullptr) {
      control.onClick = [this, handler = spec.onClick](TComponent& sender) { (this->*handler)(sender); };
    }
  }
  auto& timer = Add<TTimer>("Timer1");
  timer.SetInterval(Milliseconds{layout::kTimerInterval});
  timer.onTimer = [this](TComponent& sender) { Timer1Timer(sender); };

  game_.FormCreate();
}

template <class T>
T& TForm1::Named(std::string_view name) const {
  T* component = Find<T>(name);
  if (component == nullptr) throw std::logic_error("no component " + std::string(name));
  return *component;
}

TLabel& TForm1::HoldLabel(int position) const { return Named<TLabel>("Hold" + std::to_string(position)); }

// --- Handlers -----------------------------------------------------------------------------

void TForm1::DealOrDrawClick(TComponent&) { game_.DealOrDrawClick(); }

void TForm1::HoldButton1Click(TComponent& sender) { game_.HoldButton1Click(sender.Name()); }

void TForm1::Timer1Timer(TComponent&) { game_.Timer1Timer(); }

void TForm1::SoundButtonClick(TComponent&) {
  game_.ToggleSound();
  Named<TButton>("DealOrDraw").SetFocus();
}

void TForm1::Button1Click(TComponent&) { Close(); }

void TForm1::Button2Click(TComponent&) { OpenAddress(address::kNewsPage); }

void TForm1::brenvaleClick(TComponent&) { OpenAddress(address::kMakerHome); }

void TForm1::gearwickClick(TComponent&) { OpenAddress(address::kSecondSite); }

void TForm1::MailClick(TComponent&) { OpenAddress(address::kMail); }

void TForm1::OpenAddress(std::string_view target) {
  OpenLink(Application().GetBackend(), target, address::kShowNormal);
}

// --- What the game does to the window -----------------------------------------------------

void TForm1::SetCardValue(int position, cdCardDeck code) {
  Named<TCardDeck>("CardDeck" + std::to_string(position)).SetValue(code);
}

void TForm1::SetHoldVisible(int position, bool visible) { HoldLabel(position).SetVisible(visible); }

bool TForm1::HoldVisible(int position) const { return HoldLabel(position).Visible(); }

std::string TForm1::CreditsText() const { return Named<TLabel>("Pot").Caption(); }

void TForm1::SetCreditsText(std::string_view text) { Named<TLabel>("Pot").SetCaption(text); }

void TForm1::SetDealOrDrawCaption(std::string_view caption) {
  Named<TButton>("DealOrDraw").SetCaption(std::string(caption));
}

void TForm1::SetPrompt(std::string_view text) { Named<TLabel>("HoldOrDraw").SetCaption(text); }

void TForm1::SetTimerInterval(int milliseconds) { Named<TTimer>("Timer1").SetInterval(Milliseconds{milliseconds}); }

void TForm1::SetTimerEnabled(bool enabled) { Named<TTimer>("Timer1").SetEnabled(enabled); }

void TForm1::ShowWarning(std::string_view text) { ::ShowWarning(Application(), text); }

void TForm1::PlayCue(std::string_view fileName, bool wait) { Application().Sound().Play(fileName, wait); }
