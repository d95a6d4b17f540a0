#include "app/Form1.h"

#include <stdexcept>
#include <string>

#include "app/CardDeck.h"
#include "app/Form1Layout.h"
#include "app/Links.h"
#include "app/TrainerForm.h"
#include "app/TrainerLayout.h"
#include "app/TrainerPlacement.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/MessageBox.h"
#include "platform/SoundPlayer.h"
#include "platform/Timer.h"

TForm1::TForm1(TApplication& application) : TForm(application) {
  SetCaption(std::string(layout::kCaption));
  SetColor(layout::kColor);
  SetFont(layout::ToFont({}));
  SetClientSize(layout::kClientSize);
  layout::BuildComponents(*this, layout::Components());
  auto& timer = Add<TTimer>("Timer1");
  timer.SetInterval(Milliseconds{layout::kTimerInterval});
  timer.onTimer = [this](TComponent& sender) { Timer1Timer(sender); };
  onKeyPreview = [this](const Event& key) { return HandleGameKey(key); };
  application.onZoom = [this] { ZoomChanged(); };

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

// F2 opens or closes the trainer; 1 to 5 act as a click on that card.
bool TForm1::HandleGameKey(const Event& key) {
  if (key.key == Key::F2) {
    ToggleTrainer();
    return true;
  }
  if (key.key != Key::Character || key.modifiers.alt || key.modifiers.ctrl) return false;
  if (key.character < '1' || key.character > '5') return false;
  HoldButton1Click(Named<TCardDeck>(std::string("CardDeck") + key.character));
  return true;
}

void TForm1::ToggleTrainer() {
  if (trainer_ != nullptr && trainer_->Showing()) {
    trainer_->Close();  // TrainerClosed follows
    return;
  }
  if (trainer_ == nullptr) {
    trainer_ = &Application().CreateForm<TTrainerForm>(*this);
    trainer_->onClose = [this](TForm&) { TrainerClosed(); };
  }
  trainer_->ShowAt(MakeRoomForTrainer());
  game_.SetObserver(trainer_);
  // Opened while the cards wait for the draw: the hand on the table is the one dealt.
  if (!game_.State().dealPhase) trainer_->HandDealt(game_.State().hand);
}

void TForm1::TrainerClosed() { game_.SetObserver(nullptr); }

// Moves this window aside when the trainer needs the room; where the trainer's frame goes.
Point TForm1::MakeRoomForTrainer() {
  Backend& backend = Application().GetBackend();
  const Backend::Placement game = backend.WindowPlacement(Window());
  const int zoom = Application().Zoom();
  const auto zoomed = [zoom](Size client) { return Size{client.width * zoom, client.height * zoom}; };
  const TrainerPlacement place =
      PlaceTrainer({backend.WorkArea(Window()), game.Frame(), game.frame, zoomed(trainer_layout::kClientSize),
                    zoomed(trainer_layout::kClientSize)});
  const Rect frame = game.Frame();
  if (place.game != Point{frame.left, frame.top}) backend.MoveWindow(Window(), place.game);
  return place.trainer;
}

// Both windows have changed their size on the screen, their top-left corners staying: the
// game comes back into the work area as far as it fits there, the trainer beside it.
void TForm1::ZoomChanged() {
  if (!Showing()) return;
  Backend& backend = Application().GetBackend();
  const Rect frame = backend.WindowPlacement(Window()).Frame();
  const Rect inside = frame.MovedInto(backend.WorkArea(Window()));
  if (inside != frame) backend.MoveWindow(Window(), {inside.left, inside.top});
  if (trainer_ != nullptr && trainer_->Showing()) backend.MoveWindow(trainer_->Window(), MakeRoomForTrainer());
}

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
