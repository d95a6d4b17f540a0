#include "app/TrainerForm.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>

#include "app/HoldText.h"
#include "app/SmallCard.h"
#include "app/TrainerLayout.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "platform/Timer.h"
#include "strategy/HoldPatterns.h"

namespace {

namespace name = trainer_layout::name;
namespace figure = trainer_layout::figure;
using trainer_layout::Width;

constexpr int kDecimals = 2;
constexpr std::string_view kUnknown = "-";
constexpr std::size_t kListLines = trainer_layout::kListLines;

// Keys that belong to the game's window wherever they are typed: they do there what they do
// in the game, Enter and Space pressing its focused button (Deal/Draw).
bool IsGameKey(const Event& key) {
  if (key.key == Key::F2 || key.key == Key::Return || key.key == Key::Space) return true;
  if (key.key != Key::Character || key.modifiers.ctrl) return false;
  return key.character == 'd' || (key.character >= '1' && key.character <= '5');
}

std::string Percent(const std::string& number) { return number + "%"; }

std::string Credits(const DrawRational& value) { return value.Format(kDecimals); }

std::string PatternName(const Hand& dealt, HoldMask hold) {
  return std::string(HoldPatterns()[PatternOf(dealt, hold)].name);
}

}  // namespace

TTrainerForm::TTrainerForm(TApplication& application, TForm& gameWindow, Width width)
    : TForm(application), gameWindow_(gameWindow), width_(width), engine_(MachinePays(), MachineThreads()) {
  SetCaption(std::string(trainer_layout::kCaption));
  SetColor(trainer_layout::kColor);
  SetFont(layout::ToFont({}));
  SetClientSize(trainer_layout::ClientSize(width));
  SetResizable(false);
  layout::BuildComponents(*this, trainer_layout::Components(width));
  FindControls();
  FitWrappedLabels();
  onKeyPreview = [this](const Event& key) { return HandleTrainerKey(key); };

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

// Wrapped labels keep the bounds of the layout: fitted to their text, they would wrap the next
// text at the width of the last one.
void TTrainerForm::FitWrappedLabels() {
  for (const trainer_layout::ComponentEntry& entry : trainer_layout::Components(width_)) {
    if (!entry.wordWrap) continue;
    TLabel& label = Label(entry.name);
    label.SetAutoSize(false);
    label.SetBounds(entry.bounds);
  }
}

// Past a handful of separate areas a form repaints all that they span: a deal's twenty cards,
// or a draw's two dozen figures, would repaint the whole window, every label on it. So a row
// repaints as one area, from its first mark to the right edge of its value, and the session's
// figures as a column each, without their captions.
void TTrainerForm::FindControls() {
  for (const auto& component : Components())
    if (auto* label = dynamic_cast<TLabel*>(component.get())) labels_.emplace(label->Name(), label);
  for (const std::string_view line : {name::kVerdict1, name::kVerdict2, name::kWhy1, name::kWhy2})
    judgementLines_.push_back(&Label(line));
  if (width_ == Width::Narrow) return;
  for (std::size_t row = 0; row < trainer_layout::kRankRows; ++row) FindRow(row);
  for (const std::string_view figureName : figure::kAll) sessionColumns_[0].push_back(&Label(figureName));
  for (const std::string_view hits : figure::kHits) sessionColumns_[1].push_back(&Label(hits));
  for (const std::string_view expected : figure::kExpected) sessionColumns_[2].push_back(&Label(expected));
}

void TTrainerForm::FindRow(std::size_t row) {
  RankRow controls;
  for (std::size_t at = 0; at < 5; ++at) {
    controls.cards[at] = Find<TSmallCard>(trainer_layout::row::kCard[row][at]);
    controls.marks[at] = Find<TShape>(trainer_layout::row::kFrame[row][at]);
    if (controls.cards[at] != nullptr) controls.cards[at]->SetFaces(&cardFaces_);
    if (controls.cards[at] == nullptr || controls.marks[at] == nullptr)
      throw std::logic_error("the trainer's layout lacks a card of row " + std::to_string(row + 1));
  }
  controls.value = &Label(trainer_layout::row::kValue[row]);
  controls.text = &Label(trainer_layout::row::kText[row]);
  const Rect marks = controls.marks.front()->BoundsRect();
  controls.area = {marks.left, marks.top, ClientSize().width - marks.left, marks.height};
  rows_.push_back(controls);
}

bool TTrainerForm::HandleTrainerKey(const Event& key) {
  if (IsGameKey(key)) {
    gameWindow_.HandleEvent(key);
    return true;
  }
  if (view_ == View::Holds) return false;
  switch (key.key) {
    case Key::Up: Step(-1); return true;
    case Key::Down: Step(1); return true;
    case Key::PageUp: Step(-Page()); return true;
    case Key::PageDown: Step(Page()); return true;
    case Key::Home: Step(-kHoldCount); return true;
    case Key::End: Step(kHoldCount); return true;
    case Key::Escape: SetView(View::Holds); return true;
    default: return false;
  }
}

// Moves the list by lines, or the review by mistakes (older forward), within their ends.
void TTrainerForm::Step(int lines) {
  if (view_ == View::List) {
    const int last = kHoldCount - static_cast<int>(kListLines);
    listTop_ = static_cast<std::size_t>(std::clamp(static_cast<int>(listTop_) + lines, 0, last));
    ShowList();
  } else if (view_ == View::Review) {
    const int last = static_cast<int>(session_.Mistakes()) - 1;
    reviewed_ = static_cast<std::size_t>(std::clamp(static_cast<int>(reviewed_) + lines, 0, std::max(last, 0)));
    ShowAll();
  }
}

void TTrainerForm::HintsClick(TComponent&) {
  hintsOn_ = !hintsOn_;
  SetButtonCaption(name::kHints, hintsOn_ ? "&Hints: on" : "&Hints: off");
  ShowAll();
}

void TTrainerForm::WarnClick(TComponent&) {
  warnOn_ = !warnOn_;
  SetButtonCaption(name::kWarn, warnOn_ ? "&Warn: on" : "&Warn: off");
  if (!warnOn_) warnedHold_.reset();
  ShowAll();
}

void TTrainerForm::AllHoldsClick(TComponent&) { SetView(view_ == View::List ? View::Holds : View::List); }

void TTrainerForm::ReviewClick(TComponent&) { SetView(view_ == View::Review ? View::Holds : View::Review); }

// A page of the list, or one mistake of the review.
int TTrainerForm::Page() const { return view_ == View::List ? static_cast<int>(kListLines) : 1; }

void TTrainerForm::PageUpClick(TComponent&) { Step(-Page()); }

void TTrainerForm::PageDownClick(TComponent&) { Step(Page()); }

void TTrainerForm::NewBankrollClick(TComponent&) {
  if (!bankrollOffered_) return;
  bankrollOffered_ = false;
  Button(name::kNewBankroll).SetVisible(false);
  session_.NewBankroll();
  if (onNewBankroll) onNewBankroll();
  ShowSession();
  ShowStatus();
}

void TTrainerForm::OfferBankroll() {
  bankrollOffered_ = true;
  Button(name::kNewBankroll).SetVisible(true);
  ShowStatus();
}

void TTrainerForm::SetView(View view) {
  view_ = view;
  listTop_ = 0;
  reviewed_ = 0;
  const bool paged = view != View::Holds;
  Button(name::kPageUp).SetVisible(paged);
  Button(name::kPageDown).SetVisible(paged);
  ShowAll();
}

void TTrainerForm::Opened(const GameState& table) {
  const bool sameDeal = table.deals == dealsSeen_;
  dealsSeen_ = table.deals;
  missedHand_ = false;
  if (!table.dealPhase) {
    // The cards wait for the draw: the trainer judges them, whether it saw them dealt or not.
    if (!(sameDeal && moment_ == Moment::Dealt)) {
      HandDealt(table.hand);
      dealsSeen_ = table.deals;
      openedMidHand_ = !sameDeal;
      ShowStatus();
    }
    return;
  }
  if (sameDeal && moment_ == Moment::Drawn) return;  // the hand it judged is still on the table
  missedHand_ = moment_ != Moment::NoHand || table.deals > 0;
  moment_ = Moment::NoHand;
  warnedHold_.reset();
  ShowAll();
}

bool TTrainerForm::AllowDraw(const HeldPositions& held) {
  if (!warnOn_ || moment_ != Moment::Dealt) return true;
  const HoldMask hold = HoldMaskOf(held);
  const DrawVerdict verdict = JudgeDraw(ranked_, hold);
  if (verdict.ChoseBest() || warnedHold_ == hold) return true;
  warnedHold_ = hold;
  if (view_ == View::Review) view_ = View::Holds;
  ShowAll();
  return false;
}

void TTrainerForm::HandDealt(const Hand& dealt) {
  ++dealsSeen_;
  dealt_ = dealt;
  ranked_ = engine_.Analyse(dealt);
  moment_ = Moment::Dealt;
  missedHand_ = false;
  openedMidHand_ = false;
  warnedHold_.reset();
  if (view_ == View::Review) SetView(View::Holds);
  ShowHolds();
  ShowJudgement();
  ShowStatus();
}

void TTrainerForm::HandDrawn(const HeldPositions& held, const Hand& /*final*/, int payout) {
  if (moment_ != Moment::Dealt) return;  // a hand dealt while the trainer was closed
  moment_ = Moment::Drawn;
  chosen_ = HoldMaskOf(held);
  warnedHold_.reset();
  session_.Record(dealt_, ranked_, chosen_, payout);
  ShowHolds();
  ShowJudgement();
  ShowSession();
  ShowStatus();
}

// The hand the judgement view shows, if any: a mistake under review, or the hand on the table
// once drawn, or before the draw while hints are on or a warning holds the draw back.
std::optional<TTrainerForm::Judged> TTrainerForm::Judging() const {
  if (view_ == View::Review) {
    const auto& mistakes = session_.MistakesMade();
    if (mistakes.empty()) return std::nullopt;
    const SessionMistake& mistake = mistakes[mistakes.size() - 1 - reviewed_];
    return Judged{&mistake.dealt, &mistake.ranked, mistake.chosen};
  }
  if (moment_ == Moment::Drawn) return Judged{&dealt_, &ranked_, chosen_};
  if (moment_ == Moment::Dealt && (hintsOn_ || warnedHold_)) return Judged{&dealt_, &ranked_, warnedHold_};
  return std::nullopt;
}

void TTrainerForm::ShowAll() {
  ShowHolds();
  ShowJudgement();
  ShowStatus();
}

// The rows (or the best hold as text), or the list of every hold in their place.
void TTrainerForm::ShowHolds() {
  const std::optional<Judged> judged = Judging();
  const bool list = view_ == View::List;
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    if (judged && !list) {
      ShowRow(row, *judged->dealt, (*judged->ranked)[row]);
    } else {
      HideRow(row);
    }
  }
  if (auto* heading = FindLabel("NextHeading")) heading->SetVisible(!list);
  if (width_ == Width::Narrow) {
    const bool best = judged && !list;
    SetText(name::kBestText, best ? HoldText(*judged->dealt, judged->ranked->front().hold) : "");
    SetText(name::kBestValue, best ? Credits(ExpectedPayout(judged->ranked->front())) + " credits" : "");
    for (const std::string_view covered : {name::kBestText, name::kBestValue, std::string_view("DrawHeading"),
                                           name::kVerdict1, name::kVerdict2, name::kWhy1, name::kWhy2})
      Label(covered).SetVisible(!list);
  }
  ShowList();
}

// A row repaints only when it shows something new: a draw leaves the rows of its deal alone.
void TTrainerForm::ShowRow(std::size_t row, const Hand& dealt, const HoldValue& value) {
  const RankRow& controls = rows_[row];
  const std::string expected = Credits(ExpectedPayout(value));
  const std::string text = HoldText(dealt, value.hold);
  bool same = controls.value->Caption() == expected && controls.text->Caption() == text;
  for (std::size_t at = 0; at < controls.cards.size(); ++at)
    same = same && controls.cards[at]->Visible() && controls.cards[at]->Value() == dealt[at] &&
           controls.marks[at]->Visible() == Keeps(value.hold, at);
  if (same) return;
  Invalidate(controls.area);
  for (std::size_t at = 0; at < controls.cards.size(); ++at) {
    controls.cards[at]->SetValue(dealt[at]);
    controls.cards[at]->SetVisible(true);
    controls.marks[at]->SetVisible(Keeps(value.hold, at));
  }
  controls.value->SetCaption(expected);
  controls.text->SetCaption(text);
}

void TTrainerForm::HideRow(std::size_t row) {
  const RankRow& controls = rows_[row];
  if (!controls.cards.front()->Visible() && controls.text->Caption().empty()) return;
  Invalidate(controls.area);
  for (std::size_t at = 0; at < controls.cards.size(); ++at) {
    controls.cards[at]->SetVisible(false);
    controls.marks[at]->SetVisible(false);
  }
  controls.value->SetCaption("");
  controls.text->SetCaption("");
}

// Every hold of the judged hand, best first, a page at a time; the player's own marked.
void TTrainerForm::ShowList() {
  const std::optional<Judged> judged = Judging();
  const bool shown = view_ == View::List;
  for (std::size_t line = 0; line < kListLines; ++line) {
    TLabel& hold = Label(name::kListHold[line]);
    TLabel& value = Label(name::kListValue[line]);
    hold.SetVisible(shown);
    value.SetVisible(shown);
    if (!shown) continue;
    const std::size_t place = listTop_ + line;
    if (!judged) {
      hold.SetCaption(line == 0 ? "No hand to list yet." : "");
      value.SetCaption("");
      continue;
    }
    const HoldValue& held = (*judged->ranked)[place];
    const bool players = judged->chosen == held.hold;
    TFont font = hold.Font();
    font.color = players ? trainer_layout::kMistakeColor : trainer_layout::kTextColor;
    hold.SetFont(font);
    value.SetFont(font);
    hold.SetCaption(std::to_string(place + 1) + ". " + HoldText(*judged->dealt, held.hold) +
                    (players ? " \u25c0" : ""));
    value.SetCaption(Credits(ExpectedPayout(held)));
  }
}

// The verdict and the words for the judged hand once drawn (or under review); before the draw,
// the warning when one holds the draw back. The four lines repaint as one area, and only when
// they change.
void TTrainerForm::ShowJudgement() {
  const std::optional<Judged> judged = Judging();
  Judgement lines;
  if (judged && judged->chosen) {
    const DrawVerdict verdict = JudgeDraw(*judged->ranked, *judged->chosen);
    lines = moment_ == Moment::Dealt && view_ != View::Review ? WarningOf(verdict)
                                                               : VerdictOf(*judged->dealt, verdict);
  }
  TLabel& first = *judgementLines_.front();
  bool same = first.Font().color == lines.color;
  for (std::size_t line = 0; line < lines.text.size(); ++line)
    same = same && judgementLines_[line]->Caption() == lines.text[line];
  if (same) return;
  InvalidateTogether(judgementLines_);
  TFont font = first.Font();
  font.color = lines.color;
  first.SetFont(font);
  for (std::size_t line = 0; line < lines.text.size(); ++line) judgementLines_[line]->SetCaption(lines.text[line]);
}

TTrainerForm::Judgement TTrainerForm::VerdictOf(const Hand& dealt, const DrawVerdict& verdict) {
  const std::string chosen = Credits(ExpectedPayout(verdict.chosen));
  const std::string best = PatternName(dealt, verdict.best.hold);
  if (verdict.ChoseBest())
    return {{"Your hold was the best: " + chosen + " credits expected.", "", best + ".", ""},
            trainer_layout::kBestColor};
  const std::string yours = PatternName(dealt, verdict.chosen.hold);
  return {{"Your hold: " + chosen + " credits expected; the best: " + Credits(ExpectedPayout(verdict.best)) + ".",
           "The difference cost you " + Credits(verdict.cost) + " credits.",
           best == yours ? "Both are " + best + ", but the best keeps other cards."
                         : best + " beats " + yours + " on this table.",
           "Best: " + HoldText(dealt, verdict.best.hold) + "; yours: " + HoldText(dealt, verdict.chosen.hold) + "."},
          trainer_layout::kMistakeColor};
}

TTrainerForm::Judgement TTrainerForm::WarningOf(const DrawVerdict& verdict) const {
  return {{"Wait: your hold costs " + Credits(verdict.cost) + " credits.",
           "Best: " + HoldText(dealt_, verdict.best.hold) + ", " + Credits(ExpectedPayout(verdict.best)) +
               " credits expected.",
           PatternName(dealt_, verdict.best.hold) + " beats " + PatternName(dealt_, verdict.chosen.hold) +
               " on this table.",
           "Draw again to draw your hold, or change it."},
          trainer_layout::kMistakeColor};
}

void TTrainerForm::ShowSession() {
  if (width_ == Width::Narrow) {
    ShowSessionLine();
    return;
  }
  const TrainerSession& s = session_;
  const bool played = s.Hands() > 0;
  const std::string unknown(kUnknown);
  // In the order of figure::kAll.
  SetColumn(sessionColumns_[0],
            {std::to_string(s.Hands()), std::to_string(s.CreditsBet()), std::to_string(s.CreditsWon()),
             played ? Percent(FormatQuotient(s.CreditsWon() * 100, s.CreditsBet(), kDecimals)) : unknown,
             played ? Percent(s.PerfectWon().PercentOf(s.CreditsBet(), kDecimals)) : unknown,
             played ? Percent(s.ExpectedWon().PercentOf(s.CreditsBet(), kDecimals)) : unknown,
             played ? Percent(FormatQuotient(s.BestHolds() * 100, s.Hands(), kDecimals)) : unknown,
             std::to_string(s.Mistakes()), Credits(s.MistakeCost()), std::to_string(s.Bankrolls()), optimalText_});
  std::vector<std::string> hits;
  std::vector<std::string> expected;
  for (std::size_t rung = 0; rung < figure::kHits.size(); ++rung) {
    const auto kind = static_cast<HandKind>(rung);
    hits.push_back(std::to_string(s.Hits(kind)));
    expected.push_back(Credits(s.ExpectedHits(kind)));
  }
  SetColumn(sessionColumns_[1], hits);
  SetColumn(sessionColumns_[2], expected);
}

// The labels of a column that change repaint as one area.
void TTrainerForm::SetColumn(const std::vector<TLabel*>& column, const std::vector<std::string>& texts) {
  std::vector<TLabel*> changed;
  for (std::size_t at = 0; at < column.size(); ++at)
    if (column[at]->Caption() != texts[at]) changed.push_back(column[at]);
  InvalidateTogether(changed);
  for (std::size_t at = 0; at < column.size(); ++at) column[at]->SetCaption(texts[at]);
}

// The narrow layout's session in a few lines: the hands, the accuracy and the cost, the actual
// return beside perfect play's and the holds' on the same deals.
void TTrainerForm::ShowSessionLine() {
  const TrainerSession& s = session_;
  std::string line = std::to_string(s.Hands()) + (s.Hands() == 1 ? " hand" : " hands");
  if (s.Hands() > 0) {
    line += ", accuracy " + Percent(FormatQuotient(s.BestHolds() * 100, s.Hands(), kDecimals)) + ", cost " +
            Credits(s.MistakeCost()) + " credits. Return " +
            Percent(FormatQuotient(s.CreditsWon() * 100, s.CreditsBet(), kDecimals)) + "; perfect play " +
            Percent(s.PerfectWon().PercentOf(s.CreditsBet(), kDecimals)) + ", your holds " +
            Percent(s.ExpectedWon().PercentOf(s.CreditsBet(), kDecimals));
  }
  line += ". Bankrolls: " + std::to_string(s.Bankrolls()) + ". Machine's best return: " + optimalText_ + ".";
  SetText(name::kSessionLine, line);
}

void TTrainerForm::ShowStatus() {
  std::string status;
  if (bankrollOffered_) {
    status = "Out of credits: N for a new bankroll.";
  } else if (view_ == View::Review) {
    const std::int64_t count = session_.Mistakes();
    status = count == 0 ? "No mistakes to review."
                        : "Mistake " + std::to_string(reviewed_ + 1) + " of " + std::to_string(count) +
                              ", newest first.";
  } else if (view_ == View::List) {
    status = "Holds " + std::to_string(listTop_ + 1) + "-" + std::to_string(listTop_ + kListLines) + " of 32.";
  } else if (moment_ == Moment::NoHand) {
    status = missedHand_ ? "That hand was played with the trainer closed: not counted." : "Deal a hand: D here or in the game.";
  } else if (moment_ == Moment::Dealt) {
    if (warnedHold_) {
      status = "Held back: the best hold is framed.";
    } else if (openedMidHand_) {
      status = "Opened after the deal: this hand counts.";
    } else {
      status = hintsOn_ ? "The best hold is framed in yellow." : "Choose your holds, then draw.";
    }
  } else {
    status = "Judged. Deal the next hand.";
  }
  SetText(name::kStatus, status);
}

void TTrainerForm::SetButtonCaption(std::string_view button, std::string caption) {
  Button(button).SetCaption(std::move(caption));
}

TButton& TTrainerForm::Button(std::string_view name) const {
  auto* button = Find<TButton>(name);
  if (button == nullptr) throw std::logic_error("no button " + std::string(name));
  return *button;
}

void TTrainerForm::PollOptimalReturn() {
  if (!optimal_.valid()) return;  // already shown
  if (optimal_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  Find<TTimer>("OptimalPoll")->SetEnabled(false);
  const GameReturn optimal = optimal_.get();
  // payout / (denominator * bet), exactly: the numerator times 100 stays within 64 bits.
  optimalText_ = Percent(FormatQuotient(static_cast<std::int64_t>(optimal.payoutNumerator * 100),
                                        optimal.denominator * TrainerSession::kBet, kDecimals));
  ShowSession();
}

void TTrainerForm::WaitForOptimalReturn() {
  if (optimal_.valid()) optimal_.wait();
  PollOptimalReturn();
}

void TTrainerForm::InvalidateTogether(const std::vector<TLabel*>& labels) {
  Rect area;
  for (const TLabel* label : labels) area = area.Union(label->BoundsRect());
  if (!area.Empty()) Invalidate(area);
}

void TTrainerForm::SetText(std::string_view label, std::string_view text) { Label(label).SetCaption(text); }

TLabel& TTrainerForm::Label(std::string_view name) const {
  TLabel* label = FindLabel(name);
  if (label == nullptr) throw std::logic_error("no label " + std::string(name));
  return *label;
}

TLabel* TTrainerForm::FindLabel(std::string_view name) const {
  const auto found = labels_.find(name);
  return found == labels_.end() ? nullptr : found->second;
}
