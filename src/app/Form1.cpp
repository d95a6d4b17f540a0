#include "app/Form1.h"

#include <stdexcept>
#include <string>

#include "app/CardDeck.h"
#include "app/Form1Layout.h"
#include "app/Links.h"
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

TFont ToFont(const layout::FontStyle& entry) {
  return {std::string(entry.name), entry.height, entry.bold, entry.color};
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
void SetUpLabel(TLabel& label, const layout::ComponentEntry& entry) {
  label.SetAlignment(ToAlignment(entry.alignment));
  label.SetWordWrap(entry.wordWrap);
  label.SetTransparent(entry.transparent);
  label.SetColor(entry.color);
  label.SetFont(ToFont(entry.font));
  label.SetCaption(entry.caption);
}

void SetUpImage(TImage& image, const layout::ComponentEntry& entry) {
  if (!entry.picture.empty()) image.SetPicture(LoadBitmapResource(entry.picture));
  image.SetStretch(entry.stretch);
  if (entry.clientAligned) image.SetAlign(TAlign::Client);
}

void SetUpShape(TShape& shape, const layout::ComponentEntry& entry) {
  shape.SetBrush({entry.color, TBrushStyle::Solid});
  shape.SetPen({clBlack, TPenStyle::Solid});
}

void SetUpButton(TButton& button, const layout::ComponentEntry& entry) {
  button.SetCaption(std::string(entry.caption));
  button.SetFont(ToFont(entry.font));
  button.SetTabOrder(entry.tabOrder);
  button.SetTabStop(entry.tabStop);
  button.SetDefault(entry.isDefault);
}

void SetUpCard(TCardDeck& card, const layout::ComponentEntry& entry) {
  card.SetStretch(entry.stretch);
  card.SetValue(entry.value);
}

// Creates one component of the layout, owned by the form.
TControl& CreateComponent(TForm1& form, const layout::ComponentEntry& entry) {
  const std::string name(entry.name);
  switch (entry.kind) {
    case layout::Kind::Image: {
      auto& image = form.Add<TImage>(name);
      SetUpImage(image, entry);
      return image;
    }
    case layout::Kind::Label: {
      // Sized to its text once everything is set, from the layout's bounds, as when loaded.
      auto& label = form.Add<TLabel>(name);
      label.SetAutoSize(false);
      SetUpLabel(label, entry);
      label.SetBounds(entry.bounds);
      label.SetAutoSize(true);
      return label;
    }
    case layout::Kind::Shape: {
      auto& shape = form.Add<TShape>(name);
      SetUpShape(shape, entry);
      return shape;
    }
    case layout::Kind::CardDeck: {
      auto& card = form.Add<TCardDeck>(name);
      SetUpCard(card, entry);
      return card;
    }
    case layout::Kind::Button: {
      auto& button = form.Add<TButton>(name);
      SetUpButton(button, entry);
      return button;
    }
    case layout::Kind::BitBtn: {
      auto& button = form.Add<TBitBtn>(name);
      SetUpButton(button, entry);
      if (!entry.picture.empty()) button.SetGlyph(LoadBitmapResource(entry.picture));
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
  for (const layout::ComponentEntry& entry : layout::Components()) {
    TControl& control = CreateComponent(*this, entry);
    // Labels size themselves to their text; everything else keeps the layout's bounds.
    if (entry.kind != layout::Kind::Label) control.SetBounds(entry.bounds);
    control.SetVisible(entry.visible);
    control.SetEnabled(entry.enabled);
    if (entry.onClick != nullptr) {
      control.onClick = [this, handler = entry.onClick](TComponent& sender) { (this->*handler)(sender); };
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
