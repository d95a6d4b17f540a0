/*
 * Builds the main window from the layout table, keeps handles to the controls the game changes,
 * and passes clicks, number keys and timer ticks to DrawPokerGame, which drives those controls
 * back through the GameWindow overrides. The trainer window is made on the first F2, is asked
 * before each draw while it shows, and receives game events as the game's observer only between
 * opening and closing.
 */
#include "app/Form1.h"

#include <string>

#include "app/CardDeck.h"
#include "app/Form1Layout.h"
#include "app/Links.h"
#include "app/TrainerForm.h"
#include "app/TrainerLayout.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/MessageBox.h"
#include "platform/SoundPlayer.h"
#include "platform/Timer.h"

// handles_ is declared before game_, so the components and their handles exist before the game is
// built; FormCreate runs once every member is ready.
TForm1::TForm1(TApplication& application) : TForm(application), handles_(CreateComponents()) {
  onKeyPreview = [this](const Event& key) { return HandleGameKey(key); };
  application.onZoom = [this] { ZoomChanged(); };
  game_.FormCreate();
}

TForm1::Handles TForm1::CreateComponents() {
  SetCaption(std::string(layout::kCaption));
  SetColor(layout::kColor);
  SetFont(layout::ToFont({}));
  SetClientSize(layout::kClientSize);
  layout::BuildComponents(*this, layout::Components());
  auto& timer = Add<TTimer>(std::string(layout::name::kTimer));
  timer.SetInterval(Milliseconds{layout::kTimerInterval});
  timer.onTimer = [this](TComponent& sender) { Timer1Timer(sender); };
  // Names are shared with the layout table; the timer is passed directly since it is added here,
  // not by the table.
  return {.cards = layout::ResolveAll<TCardDeck>(*this, layout::name::kCards),
          .holds = layout::ResolveAll<TLabel>(*this, layout::name::kHolds),
          .credits = layout::Resolve<TLabel>(*this, layout::name::kCredits),
          .prompt = layout::Resolve<TLabel>(*this, layout::name::kPrompt),
          .dealOrDraw = layout::Resolve<TButton>(*this, layout::name::kDealOrDraw),
          .timer = timer};
}

// Positions run 1 to 5 and map to indices 0 to 4; at() throws std::out_of_range for anything else.
TCardDeck& TForm1::Card(int position) const { return handles_.cards.at(static_cast<std::size_t>(position - 1)); }

TLabel& TForm1::HoldLabel(int position) const { return handles_.holds.at(static_cast<std::size_t>(position - 1)); }

// --- Handlers -----------------------------------------------------------------------------

// With the trainer open, it may hold a costly draw back, and it offers a new bankroll once the
// machine has said that the credits ran out; closed, it changes nothing.
void TForm1::DealOrDrawClick(TComponent&) {
  const bool watched = trainer_ != nullptr && trainer_->Showing();
  // Only a draw is checked: in the deal phase the trainer is not asked, and a refusal leaves the
  // game untouched.
  if (watched && !game_.State().dealPhase && !trainer_->AllowDraw(HeldPositionsNow())) return;
  game_.DealOrDrawClick();
  if (watched && game_.OutOfCredits()) trainer_->OfferBankroll();
}

HeldPositions TForm1::HeldPositionsNow() const {
  HeldPositions held{};
  // The hold markers' visibility is the record of which cards are held.
  for (int position = 1; position <= 5; ++position) held[static_cast<std::size_t>(position - 1)] = HoldVisible(position);
  return held;
}

void TForm1::HoldButton1Click(TComponent& sender) { game_.HoldButton1Click(sender.Name()); }

void TForm1::Timer1Timer(TComponent&) { game_.Timer1Timer(); }

void TForm1::SoundButtonClick(TComponent&) {
  game_.ToggleSound();
  // Focus goes back to the deal/draw button after the sound button's click.
  handles_.dealOrDraw.SetFocus();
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
  // The card itself is the sender, so the game gets the card's name exactly as on a mouse click.
  HoldButton1Click(Card(key.character - '0'));
  return true;
}

void TForm1::ToggleTrainer() {
  if (trainer_ != nullptr && trainer_->Showing()) {
    trainer_->Close();  // TrainerClosed follows
    return;
  }
  const TrainerPlacement place = trainerWindows_.Open();
  // Made only once and reused on later openings; the pointer is never reset, since the application
  // owns the form.
  if (trainer_ == nullptr) {
    trainer_ = &Application().CreateForm<TTrainerForm>(*this, place.width);
    trainer_->onClose = [this](TForm&) { TrainerClosed(); };
    trainer_->onNewBankroll = [this] { game_.NewBankroll(); };
  }
  trainer_->SetLayoutWidth(place.width);
  // The trainer gets the current state and is shown before it becomes the observer, so it starts
  // from the present deal and then follows each change.
  trainer_->Opened(game_.State());
  trainer_->ShowAt(place.trainer);
  game_.SetObserver(trainer_);
}

void TForm1::TrainerClosed() {
  // Detached first, so the game stops reporting to a window that is no longer shown.
  game_.SetObserver(nullptr);
  trainerWindows_.Closed();
}

// Every window has changed its size on the screen, its top-left corner staying: the game comes
// back into the work area as far as it fits there, the trainer beside it.
void TForm1::ZoomChanged() {
  if (!Showing()) return;
  if (trainer_ != nullptr && trainer_->Showing()) {
    // TrainerWindows takes over the placement while the trainer shows.
    trainerWindows_.Rezoom(*trainer_);
    return;
  }
  Backend& backend = Application().GetBackend();
  const Rect frame = backend.WindowPlacement(Window()).Frame();
  const Rect inside = frame.MovedInto(backend.WorkArea(Window()));
  // The window is moved only when MovedInto changes the frame, and only its top-left corner is
  // passed.
  if (inside != frame) backend.MoveWindow(Window(), {inside.left, inside.top});
}

void TForm1::OpenAddress(std::string_view target) {
  OpenLink(Application().GetBackend(), target, address::kShowNormal);
}

// --- What the game does to the window -----------------------------------------------------

void TForm1::SetCardValue(int position, cdCardDeck code) {
  Card(position).SetValue(code);
}

// The hold markers double as the held state that HoldVisible and HeldPositionsNow read back.
void TForm1::SetHoldVisible(int position, bool visible) { HoldLabel(position).SetVisible(visible); }

bool TForm1::HoldVisible(int position) const { return HoldLabel(position).Visible(); }

std::string TForm1::CreditsText() const { return handles_.credits.Caption(); }

void TForm1::SetCreditsText(std::string_view text) { handles_.credits.SetCaption(text); }

void TForm1::SetDealOrDrawCaption(std::string_view caption) {
  handles_.dealOrDraw.SetCaption(std::string(caption));
}

void TForm1::SetPrompt(std::string_view text) { handles_.prompt.SetCaption(text); }

void TForm1::SetTimerInterval(int milliseconds) { handles_.timer.SetInterval(Milliseconds{milliseconds}); }

void TForm1::SetTimerEnabled(bool enabled) { handles_.timer.SetEnabled(enabled); }

// The global ShowWarning is named with ::, since the unqualified name here would call this
// override again.
void TForm1::ShowWarning(std::string_view text) { ::ShowWarning(Application(), text); }

void TForm1::PlayCue(std::string_view fileName, bool wait) { Application().Sound().Play(fileName, wait); }
