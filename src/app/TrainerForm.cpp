#include "app/TrainerForm.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "app/TrainerLayout.h"
#include "app/CardDeck.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "platform/Timer.h"

namespace {

constexpr int kDecimals = 2;
constexpr std::string_view kUnknown = "-";

// Keys that belong to the game's window wherever they are typed.
bool IsGameKey(const Event& key) {
  if (key.key == Key::F2) return true;
  if (key.key != Key::Character || key.modifiers.ctrl) return false;
  return key.character == 'd' || (key.character >= '1' && key.character <= '5');
}

std::string Percent(const std::string& number) { return number + "%"; }

}  // namespace

TTrainerForm::TTrainerForm(TApplication& application, TForm& gameWindow)
    : TForm(application), gameWindow_(gameWindow), engine_(MachinePays(), MachineThreads()) {
  SetCaption(std::string(trainer_layout::kCaption));
  SetColor(trainer_layout::kColor);
  SetFont(layout::ToFont({}));
  SetClientSize(trainer_layout::kClientSize);
  SetResizable(false);
  layout::BuildComponents(*this, trainer_layout::Components());
  FindControls();
  onKeyPreview = [this](const Event& key) { return ForwardGameKey(key); };

  optimal_ = std::async(std::launch::async,
                        [this] { return AnalyseGame(engine_, TrainerSession::kBet, MachineThreads()); });
  auto& poll = Add<TTimer>("OptimalPoll");
  poll.SetInterval(Milliseconds{trainer_layout::kOptimalPollInterval});
  poll.onTimer = [this](TComponent&) { PollOptimalReturn(); };
  poll.SetEnabled(true);
  PollOptimalReturn();
  ShowStatus();
  ShowSession();
}

TTrainerForm::~TTrainerForm() = default;

// Past a handful of separate areas a form repaints all that they span: a deal's twenty cards,
// or a draw's two dozen figures, would repaint the whole window, every label on it. So a row
// repaints as one area, from its first mark to the right edge its value is aligned to, and the
// session's figures as a column each, without their captions.
void TTrainerForm::FindControls() {
  for (const auto& component : Components())
    if (auto* label = dynamic_cast<TLabel*>(component.get())) labels_.emplace(label->Name(), label);
  for (int row = 1; row <= trainer_layout::kRankRows; ++row) FindRow(row);
  namespace figure = trainer_layout::figure;
  for (const std::string_view name : {figure::kHands, figure::kBet, figure::kWon, figure::kActualReturn,
                                      figure::kExpectedReturn, figure::kOptimalReturn, figure::kMistakes,
                                      figure::kMistakeCost})
    sessionColumns_[0].push_back(&Label(name));
  for (std::size_t rung = 0; rung + 1 < kHandKindCount; ++rung) {
    sessionColumns_[1].push_back(&Label("Hits" + std::to_string(rung + 1)));
    sessionColumns_[2].push_back(&Label("Expected" + std::to_string(rung + 1)));
  }
}

void TTrainerForm::FindRow(int row) {
  RankRow& controls = rows_[static_cast<std::size_t>(row - 1)];
  for (int position = 1; position <= 5; ++position) {
    const auto at = static_cast<std::size_t>(position - 1);
    controls.cards[at] = Find<TCardDeck>(trainer_layout::RowName("Card", row, position));
    controls.cards[at]->SetPictures(&cardPictures_);
    controls.marks[at] = Find<TShape>(trainer_layout::RowName("Frame", row, position));
  }
  controls.value = &Label(trainer_layout::RowValueName(row));
  const Rect marks = controls.marks.front()->BoundsRect();
  controls.area = {marks.left, marks.top, controls.value->BoundsRect().Right() - marks.left, marks.height};
}

bool TTrainerForm::ForwardGameKey(const Event& key) {
  if (!IsGameKey(key)) return false;
  gameWindow_.HandleEvent(key);
  return true;
}

void TTrainerForm::HintsClick(TComponent&) {
  hintsOn_ = !hintsOn_;
  Find<TButton>("Hints")->SetCaption(hintsOn_ ? "&Hints: on" : "&Hints: off");
  ShowHolds();
  ShowStatus();
}

void TTrainerForm::HandDealt(const Hand& dealt) {
  dealt_ = dealt;
  ranked_ = engine_.Analyse(dealt);
  moment_ = Moment::Dealt;
  SetText("Verdict1", "");
  SetText("Verdict2", "");
  ShowHolds();
  ShowStatus();
}

void TTrainerForm::HandDrawn(const HeldPositions& held, const Hand& /*final*/, int payout) {
  if (moment_ != Moment::Dealt) return;  // a hand dealt while the trainer was closed
  moment_ = Moment::Drawn;
  const HoldMask chosen = HoldMaskOf(held);
  session_.Record(ranked_, chosen, payout);
  ShowHolds();
  ShowVerdict(JudgeDraw(ranked_, chosen));
  ShowSession();
  ShowStatus();
}

// The ranked holds show once the hand is drawn, and while it waits for the draw with hints on.
void TTrainerForm::ShowHolds() {
  const bool shown = moment_ == Moment::Drawn || (moment_ == Moment::Dealt && hintsOn_);
  for (int row = 1; row <= trainer_layout::kRankRows; ++row) {
    if (shown) {
      ShowRow(row, ranked_[static_cast<std::size_t>(row - 1)]);
    } else {
      HideRow(row);
    }
  }
}

// A row repaints only when it shows something new: a draw leaves the rows of its deal alone.
void TTrainerForm::ShowRow(int row, const HoldValue& value) {
  const RankRow& controls = rows_[static_cast<std::size_t>(row - 1)];
  const std::string expected = ExpectedPayout(value).Format(kDecimals);
  bool same = controls.value->Caption() == expected;
  for (std::size_t at = 0; at < controls.cards.size(); ++at)
    same = same && controls.cards[at]->Visible() && controls.cards[at]->Value() == dealt_[at] &&
           controls.marks[at]->Visible() == Keeps(value.hold, at);
  if (same) return;
  Invalidate(controls.area);
  for (std::size_t at = 0; at < controls.cards.size(); ++at) {
    TCardDeck& card = *controls.cards[at];
    // Hidden while it changes, a card waits for the loop's next paint with all the others
    // instead of painting the window at once on its own.
    card.SetVisible(false);
    card.SetValue(dealt_[at]);
    card.SetVisible(true);
    controls.marks[at]->SetVisible(Keeps(value.hold, at));
  }
  controls.value->SetCaption(expected);
}

void TTrainerForm::HideRow(int row) {
  const RankRow& controls = rows_[static_cast<std::size_t>(row - 1)];
  if (!controls.cards.front()->Visible()) return;
  Invalidate(controls.area);
  for (std::size_t at = 0; at < controls.cards.size(); ++at) {
    controls.cards[at]->SetVisible(false);
    controls.marks[at]->SetVisible(false);
  }
  controls.value->SetCaption("");
}

void TTrainerForm::ShowVerdict(const DrawVerdict& verdict) {
  const std::string chosen = ExpectedPayout(verdict.chosen).Format(kDecimals);
  const TColor color = verdict.ChoseBest() ? trainer_layout::kBestColor : trainer_layout::kMistakeColor;
  Label("Verdict1").SetFont({"Tahoma", 13, true, color});
  if (verdict.ChoseBest()) {
    SetText("Verdict1", "Your hold was the best: " + chosen + " credits expected.");
    SetText("Verdict2", "");
    return;
  }
  SetText("Verdict1", "Your hold: " + chosen + " credits expected; the best: " +
                          ExpectedPayout(verdict.best).Format(kDecimals) + ".");
  SetText("Verdict2", "The difference cost you " + verdict.cost.Format(kDecimals) + " credits.");
}

void TTrainerForm::ShowSession() {
  namespace figure = trainer_layout::figure;
  const TrainerSession& s = session_;
  const bool played = s.Hands() > 0;
  for (const std::vector<TLabel*>& column : sessionColumns_) InvalidateTogether(column);
  SetText(figure::kHands, std::to_string(s.Hands()));
  SetText(figure::kBet, std::to_string(s.CreditsBet()));
  SetText(figure::kWon, std::to_string(s.CreditsWon()));
  SetText(figure::kActualReturn,
          played ? Percent(FormatQuotient(s.CreditsWon() * 100, s.CreditsBet(), kDecimals)) : kUnknown);
  SetText(figure::kExpectedReturn, played ? Percent(s.ExpectedWon().PercentOf(s.CreditsBet(), kDecimals)) : kUnknown);
  SetText(figure::kMistakes, std::to_string(s.Mistakes()));
  SetText(figure::kMistakeCost, s.MistakeCost().Format(kDecimals));
  for (std::size_t rung = 0; rung + 1 < kHandKindCount; ++rung) {
    const auto kind = static_cast<HandKind>(rung);
    SetText("Hits" + std::to_string(rung + 1), std::to_string(s.Hits(kind)));
    SetText("Expected" + std::to_string(rung + 1), s.ExpectedHits(kind).Format(kDecimals));
  }
}

void TTrainerForm::ShowStatus() {
  switch (moment_) {
    case Moment::NoHand: SetText("Status", "Deal a hand: D here or in the game."); break;
    case Moment::Dealt:
      SetText("Status", hintsOn_ ? "The best hold is framed in yellow." : "Choose your holds, then draw.");
      break;
    case Moment::Drawn: SetText("Status", "Judged. Deal the next hand."); break;
  }
}

void TTrainerForm::PollOptimalReturn() {
  if (!optimal_.valid()) return;  // already shown
  if (optimal_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    SetText(trainer_layout::figure::kOptimalReturn, "counting...");
    return;
  }
  Find<TTimer>("OptimalPoll")->SetEnabled(false);
  const GameReturn optimal = optimal_.get();
  char text[32];
  std::snprintf(text, sizeof text, "%.*f%%", kDecimals, optimal.returnRate * 100);
  SetText(trainer_layout::figure::kOptimalReturn, text);
}

void TTrainerForm::WaitForOptimalReturn() {
  if (optimal_.valid()) optimal_.wait();
  PollOptimalReturn();
}

void TTrainerForm::InvalidateTogether(const std::vector<TLabel*>& labels) {
  Rect area;
  for (const TLabel* label : labels) area = area.Union(label->BoundsRect());
  Invalidate(area);
}

void TTrainerForm::SetText(std::string_view label, std::string_view text) { Label(label).SetCaption(text); }

TLabel& TTrainerForm::Label(std::string_view name) const {
  const auto found = labels_.find(name);
  if (found == labels_.end()) throw std::logic_error("no label " + std::string(name));
  return *found->second;
}
