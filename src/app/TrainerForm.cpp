#include "app/TrainerForm.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <tuple>

#include "app/HoldText.h"
#include "app/SmallCard.h"
#include "app/TrainerLayout.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "platform/Text.h"
#include "platform/Timer.h"
#include "strategy/MachineChart.h"

namespace {

namespace name = trainer_layout::name;
namespace figure = trainer_layout::figure;
using trainer_layout::Width;

constexpr int kDecimals = 2;
constexpr std::string_view kUnknown = "-";
constexpr std::size_t kListLines = trainer_layout::kListLines;
constexpr int kWheelLines = 3;              // lines of the list of holds a notch of the wheel moves
constexpr HoldMask kWholeHand = kHoldCount - 1;
constexpr std::string_view kIndent = "    ";

// Keys that belong to the game's window wherever they are typed: they do there what they do
// in the game, Enter and Space pressing its focused button (Deal/Draw).
bool IsGameKey(const Event& key) {
  if (key.key == Key::F2 || key.key == Key::Return || key.key == Key::Space) return true;
  if (key.key != Key::Character || key.modifiers.ctrl) return false;
  return key.character == 'd' || (key.character >= '1' && key.character <= '5');
}

std::string Percent(const std::string& number) { return number + "%"; }

std::string Credits(const DrawRational& value) { return value.Format(kDecimals); }

// The fullest of the wordings whose lines fit the label; the shortest when none does. A single
// wording is taken as it is, unmeasured.
std::string Fitting(const TLabel& label, const Wordings& wordings) {
  if (wordings.empty()) return "";
  for (std::size_t at = 0; at + 1 < wordings.size(); ++at)
    if (static_cast<int>(WrapText(label.Font(), wordings[at], label.Width()).size()) * LineHeight(label.Font()) <=
        label.Height())
      return wordings[at];
  return wordings.back();
}

// The chart's words for the judged hold, and the line below them: the penalty card that
// decided, or else both holds as text.
ChartWords WordsOf(const Hand& dealt, const RankedHolds& ranked, const DrawVerdict& verdict) {
  ChartWords words = WordsOfDraw(MachineChart(), dealt, ranked, verdict.chosen.hold);
  if (words.penalty.empty() && !verdict.ChoseBest())
    words.penalty = {"Best: " + HoldText(dealt, verdict.best.hold) + "; yours: " + HoldText(dealt, verdict.chosen.hold) + "."};
  return words;
}

void SetTextColor(TLabel& label, TColor color) {
  if (label.Font().color == color) return;
  TFont font = label.Font();
  font.color = color;
  label.SetFont(font);
}

// Marks the area the labels span as one, so that their own areas fold into it.
template <std::size_t N>
void InvalidateTogether(TForm& form, const std::array<std::reference_wrapper<TLabel>, N>& labels) {
  Rect area;
  for (const TLabel& label : labels) area = area.Union(label.BoundsRect());
  form.Invalidate(area);
}

}  // namespace

TTrainerForm::TTrainerForm(TApplication& application, TForm& gameWindow, Width width)
    : TForm(application),
      gameWindow_(gameWindow),
      width_(width),
      optimalPoll_(Add<TTimer>("OptimalPoll")),
      engine_(MachinePays(), MachineThreads()) {
  SetCaption(std::string(trainer_layout::kCaption));
  SetColor(trainer_layout::kColor);
  SetFont(layout::ToFont({}));
  SetResizable(false);
  BuildLayout();
  onKeyPreview = [this](const Event& key) { return HandleTrainerKey(key); };
  onMouseWheel = [this](const Event& wheel) { return ScrollByWheel(wheel); };

  optimal_ = std::async(std::launch::async, [this] { return AnalyseGame(engine_, kBet, MachineThreads()); });
  optimalPoll_.SetInterval(Milliseconds{trainer_layout::kOptimalPollInterval});
  optimalPoll_.onTimer = [this](TComponent&) { PollOptimalReturn(); };
  optimalPoll_.SetEnabled(true);
  ShowStatus();
  ShowSession();
}

TTrainerForm::~TTrainerForm() = default;

// Makes the controls of the layout width_ names, of its size, and the handles to them.
void TTrainerForm::BuildLayout() {
  SetClientSize(trainer_layout::ClientSize(width_));
  controls_.emplace(MakeControls(*this, width_));
  if (width_ == Width::Wide) {
    wide_.emplace(ResolveWide());
  } else {
    narrow_.emplace(NarrowControls{layout::Resolve<TLabel>(*this, name::kSessionLine),
                                   layout::ResolveAll<TLabel>(*this, name::kCoveredByList)});
  }
  KeepLabelSizes();
  BindListClicks();
}

// The controls of the other layout take the place of this one's and show what these showed.
void TTrainerForm::SetLayoutWidth(Width width) {
  if (width == width_) return;
  width_ = width;
  wide_.reset();
  narrow_.reset();
  controls_.reset();
  ReplaceControls([this] { BuildLayout(); });
  if (view_ == View::Review) KeepReviewedInView();  // the layouts' lists show different numbers of mistakes
  ShowButtons();
  ShowHeadings();
  ShowAll();
  ShowSession();
}

// Builds the layout's components and resolves the handles both layouts have.
TTrainerForm::Controls TTrainerForm::MakeControls(TTrainerForm& form, Width width) {
  layout::BuildComponents(form, trainer_layout::Components(width));
  using layout::Resolve;
  using layout::ResolveAll;
  return {Resolve<TButton>(form, name::kHints),
          Resolve<TButton>(form, name::kWarn),
          Resolve<TButton>(form, name::kPageUp),
          Resolve<TButton>(form, name::kPageDown),
          Resolve<TButton>(form, name::kNewBankroll),
          Resolve<TLabel>(form, name::kStatus),
          Resolve<TLabel>(form, name::kBestHeading),
          Resolve<TLabel>(form, name::kBestText),
          Resolve<TLabel>(form, name::kBestValue),
          ResolveAll<TLabel>(form, name::kJudgement),
          ResolveAll<TLabel>(form, name::kListHold),
          ResolveAll<TLabel>(form, name::kListValue),
          Resolve<TShape>(form, name::kListSelection)};
}

TTrainerForm::WideControls TTrainerForm::ResolveWide() {
  std::vector<RankRow> rows;
  for (std::size_t row = 0; row < trainer_layout::kRankRows; ++row) rows.push_back(ResolveRow(row));
  return {std::move(rows), layout::Resolve<TLabel>(*this, name::kNextHeading),
          layout::Resolve<TLabel>(*this, name::kValueHeading),
          layout::ResolveAll<TLabel>(*this, figure::kAll), layout::ResolveAll<TLabel>(*this, figure::kHits),
          layout::ResolveAll<TLabel>(*this, figure::kExpected)};
}

// Labels the layout gives a size keep it: fitted to their text, wrapped ones would wrap the
// next text at the width of the last one, and a click beside a list line's text would miss it.
void TTrainerForm::KeepLabelSizes() {
  for (const trainer_layout::ComponentEntry& entry : trainer_layout::Components(width_)) {
    if (entry.kind != layout::Kind::Label || entry.bounds.width == 0) continue;
    TLabel& label = layout::Resolve<TLabel>(*this, entry.name);
    label.SetAutoSize(false);
    label.SetBounds(entry.bounds);
  }
}

// Past a handful of separate areas a form repaints all that they span: a deal's twenty cards
// would repaint the whole window, every label on it. So a row repaints as one area, from its
// first mark to the right edge its value is aligned to.
TTrainerForm::RankRow TTrainerForm::ResolveRow(std::size_t row) {
  namespace rows = trainer_layout::row;
  RankRow controls{layout::ResolveAll<TSmallCard>(*this, rows::kCard[row]),
                   layout::ResolveAll<TShape>(*this, rows::kFrame[row]),
                   layout::Resolve<TLabel>(*this, rows::kValue[row]), {}};
  for (TSmallCard& card : controls.cards) card.SetFaces(&cardFaces_);
  const Rect marks = controls.marks.front().get().BoundsRect();
  controls.area = {marks.left, marks.top, controls.value.BoundsRect().Right() - marks.left, marks.height};
  return controls;
}

// Both labels of a list line take its clicks, the value lying above the text.
void TTrainerForm::BindListClicks() {
  for (std::size_t line = 0; line < kListLines; ++line) {
    const auto click = [this, line](TComponent&) { ListLineClick(line); };
    controls_->listHold[line].get().onClick = click;
    controls_->listValue[line].get().onClick = click;
  }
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
    case Key::Home: Step(-ListLength()); return true;
    case Key::End: Step(ListLength()); return true;
    case Key::Right: OpenReviewed(); return true;
    case Key::Left:
      if (reviewOpened_) Back();
      return true;
    case Key::Escape: Back(); return true;
    default: return false;
  }
}

// A notch of the wheel away from the user moves up the list of holds by a few lines, the
// review by one mistake.
bool TTrainerForm::ScrollByWheel(const Event& wheel) {
  if (view_ == View::Holds) return false;
  Step(-wheel.wheel * (view_ == View::List ? kWheelLines : 1));
  return true;
}

// Moves the list by lines, or the review by mistakes (older forward), within their ends.
void TTrainerForm::Step(int lines) {
  if (view_ == View::List) {
    const int last = kHoldCount - static_cast<int>(kListLines);
    listTop_ = static_cast<std::size_t>(std::clamp(static_cast<int>(listTop_) + lines, 0, last));
    ShowList();
    ShowStatus();
  } else if (view_ == View::Review) {
    const int last = static_cast<int>(session_.Mistakes()) - 1;
    reviewed_ = static_cast<std::size_t>(std::clamp(static_cast<int>(reviewed_) + lines, 0, std::max(last, 0)));
    KeepReviewedInView();
    ShowAll();
  }
}

// The holds or the mistakes the list goes through.
int TTrainerForm::ListLength() const {
  return view_ == View::List ? kHoldCount : static_cast<int>(session_.Mistakes());
}

// The review's list scrolls no further than it takes to show the mistake chosen.
void TTrainerForm::KeepReviewedInView() {
  const std::size_t shown = kListLines / static_cast<std::size_t>(trainer_layout::MistakeLines(width_));
  if (reviewed_ < listTop_) listTop_ = reviewed_;
  if (reviewed_ >= listTop_ + shown) listTop_ = reviewed_ + 1 - shown;
}

void TTrainerForm::HintsClick(TComponent&) {
  hintsOn_ = !hintsOn_;
  ShowButtons();
  ShowAll();
}

void TTrainerForm::WarnClick(TComponent&) {
  warnOn_ = !warnOn_;
  ShowButtons();
  if (!warnOn_) warnedHold_.reset();
  ShowAll();
}

void TTrainerForm::AllHoldsClick(TComponent&) { SetView(view_ == View::List ? View::Holds : View::List); }

// From an open mistake the button goes back to the review's list.
void TTrainerForm::ReviewClick(TComponent&) {
  if (reviewOpened_) {
    Back();
    return;
  }
  SetView(view_ == View::Review ? View::Holds : View::Review);
}

// In the review's list, a click on a mistake's lines opens it.
void TTrainerForm::ListLineClick(std::size_t line) {
  if (view_ != View::Review || reviewOpened_) return;
  const std::size_t chosen = listTop_ + line / static_cast<std::size_t>(trainer_layout::MistakeLines(width_));
  if (chosen >= session_.MistakesMade().size()) return;
  reviewed_ = chosen;
  OpenReviewed();
}

// A page of the list, or of the review's list; one mistake of the review once one is open.
int TTrainerForm::Page() const {
  if (view_ == View::List) return static_cast<int>(kListLines);
  return reviewOpened_ ? 1 : static_cast<int>(kListLines) / trainer_layout::MistakeLines(width_);
}

void TTrainerForm::PageUpClick(TComponent&) { Step(-Page()); }

void TTrainerForm::PageDownClick(TComponent&) { Step(Page()); }

void TTrainerForm::NewBankrollClick(TComponent&) {
  if (!bankrollOffered_) return;
  bankrollOffered_ = false;
  ShowButtons();
  session_.NewBankroll();
  if (onNewBankroll) onNewBankroll();
  ShowSession();
  ShowStatus();
}

void TTrainerForm::OfferBankroll() {
  bankrollOffered_ = true;
  ShowButtons();
  ShowStatus();
}

void TTrainerForm::SetView(View view) {
  view_ = view;
  listTop_ = 0;
  reviewed_ = 0;
  reviewOpened_ = false;
  ShowButtons();
  ShowHeadings();
  ShowAll();
}

// The buttons that show the trainer's state: the toggles' captions, the paging buttons of the
// list and the review, the new bankroll while one is offered.
void TTrainerForm::ShowButtons() {
  controls_->hints.SetCaption(hintsOn_ ? "&Hints: on" : "&Hints: off");
  controls_->warn.SetCaption(warnOn_ ? "&Warn: on" : "&Warn: off");
  const bool paged = view_ != View::Holds;
  controls_->pageUp.SetVisible(paged);
  controls_->pageDown.SetVisible(paged);
  controls_->newBankroll.SetVisible(bankrollOffered_);
}

// The mistake chosen in the review's list, in the judgement view.
void TTrainerForm::OpenReviewed() {
  if (view_ != View::Review || reviewOpened_ || session_.MistakesMade().empty()) return;
  reviewOpened_ = true;
  ShowHeadings();
  ShowAll();
}

// From an open mistake to the review's list, where it stays chosen; from a list to the holds.
void TTrainerForm::Back() {
  if (!reviewOpened_) {
    SetView(View::Holds);
    return;
  }
  reviewOpened_ = false;
  KeepReviewedInView();
  ShowHeadings();
  ShowAll();
}

// Whether a list stands in the place of the rows: the list of holds, or the review's list.
bool TTrainerForm::Listing() const { return view_ == View::List || (view_ == View::Review && !reviewOpened_); }

// The heading above the rows names what stands there.
void TTrainerForm::ShowHeadings() {
  const bool mistakes = view_ == View::Review && !reviewOpened_;
  controls_->bestHeading.SetCaption(view_ == View::List ? "All holds" : mistakes ? "Your mistakes" : "Best hold");
  if (wide_) wide_->valueHeading.SetCaption(mistakes ? "cost in credits" : "expected credits");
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
  if (view_ == View::Review) SetView(View::Holds);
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

void TTrainerForm::HandDrawn(const HeldPositions& held, const Hand& /*final*/, HandKind kind) {
  if (moment_ != Moment::Dealt) return;  // a hand dealt while the trainer was closed
  moment_ = Moment::Drawn;
  chosen_ = HoldMaskOf(held);
  warnedHold_.reset();
  session_.Record(dealt_, ranked_, chosen_, kind);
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

// The rows (or the best hold as text), or a list in their place.
void TTrainerForm::ShowHolds() {
  const std::optional<Judged> judged = Judging();
  const bool list = Listing();
  if (wide_) {
    for (std::size_t row = 0; row < wide_->rows.size(); ++row) {
      if (judged && !list) {
        ShowRow(wide_->rows[row], *judged->dealt, (*judged->ranked)[row]);
      } else {
        HideRow(wide_->rows[row]);
      }
    }
    wide_->nextHeading.SetVisible(!list);
  }
  const bool best = judged && !list;
  controls_->bestText.SetCaption(best ? HoldText(*judged->dealt, judged->ranked->front().hold) : "");
  if (narrow_) {
    controls_->bestValue.SetCaption(best ? Credits(ExpectedPayout(judged->ranked->front())) + " credits" : "");
    for (TLabel& covered : narrow_->coveredByList) covered.SetVisible(!list);
  }
  ShowList();
}

// A row repaints only when it shows something new: a draw leaves the rows of its deal alone.
void TTrainerForm::ShowRow(const RankRow& controls, const Hand& dealt, const HoldValue& value) {
  const std::string expected = Credits(ExpectedPayout(value));
  bool same = controls.value.Caption() == expected;
  for (std::size_t at = 0; at < controls.cards.size(); ++at)
    same = same && controls.cards[at].get().Visible() && controls.cards[at].get().Value() == dealt[at] &&
           controls.marks[at].get().Visible() == Keeps(value.hold, at);
  if (same) return;
  Invalidate(controls.area);
  for (std::size_t at = 0; at < controls.cards.size(); ++at) {
    controls.cards[at].get().SetValue(dealt[at]);
    controls.cards[at].get().SetVisible(true);
    controls.marks[at].get().SetVisible(Keeps(value.hold, at));
  }
  controls.value.SetCaption(expected);
}

void TTrainerForm::HideRow(const RankRow& controls) {
  if (!controls.cards.front().get().Visible()) return;
  Invalidate(controls.area);
  for (std::size_t at = 0; at < controls.cards.size(); ++at) {
    controls.cards[at].get().SetVisible(false);
    controls.marks[at].get().SetVisible(false);
  }
  controls.value.SetCaption("");
}

// The list of every hold, or the review's list of mistakes, a page at a time.
void TTrainerForm::ShowList() {
  const bool shown = Listing();
  const std::vector<ListLine> lines = !shown ? std::vector<ListLine>{}
                                      : view_ == View::List ? HoldLines()
                                                            : MistakeLines();
  for (std::size_t line = 0; line < kListLines; ++line) {
    TLabel& text = controls_->listHold[line];
    TLabel& value = controls_->listValue[line];
    text.SetVisible(shown);
    value.SetVisible(shown);
    if (!shown) continue;
    SetTextColor(text, lines[line].color);
    SetTextColor(value, lines[line].color);
    text.SetCaption(lines[line].text);
    value.SetCaption(lines[line].value);
  }
  ShowSelection();
}

// Every hold of the judged hand from the list's first, best first; the player's own marked.
std::vector<TTrainerForm::ListLine> TTrainerForm::HoldLines() const {
  std::vector<ListLine> lines(kListLines);
  const std::optional<Judged> judged = Judging();
  if (!judged) {
    lines.front().text = "No hand to list yet.";
    return lines;
  }
  for (std::size_t line = 0; line < kListLines; ++line) {
    const std::size_t place = listTop_ + line;
    const HoldValue& held = (*judged->ranked)[place];
    const bool players = judged->chosen == held.hold;
    lines[line] = {std::to_string(place + 1) + ". " + HoldText(*judged->dealt, held.hold) + (players ? " \u25c0" : ""),
                   Credits(ExpectedPayout(held)),
                   players ? trainer_layout::kMistakeColor : trainer_layout::kTextColor};
  }
  return lines;
}

// The mistakes from the list's first, newest first, each under its number: the dealt hand and
// the cost, the player's hold and the best one; the narrow layout gives each its own line.
std::vector<TTrainerForm::ListLine> TTrainerForm::MistakeLines() const {
  const std::vector<SessionMistake>& mistakes = session_.MistakesMade();
  const auto each = static_cast<std::size_t>(trainer_layout::MistakeLines(width_));
  std::vector<ListLine> lines;
  for (std::size_t at = listTop_; at < mistakes.size() && lines.size() + each <= kListLines; ++at) {
    const SessionMistake& mistake = mistakes[mistakes.size() - 1 - at];
    const DrawVerdict verdict = JudgeDraw(mistake.ranked, mistake.chosen);
    const std::string dealt = std::to_string(at + 1) + ". " + HoldText(mistake.dealt, kWholeHand);
    const std::string yours = std::string(kIndent) + "yours " + HoldText(mistake.dealt, mistake.chosen);
    const std::string best = "best " + HoldText(mistake.dealt, verdict.best.hold);
    if (width_ == Width::Wide) {
      lines.push_back({dealt, Credits(verdict.cost)});
      lines.push_back({yours + "; " + best, ""});
    } else {
      lines.push_back({dealt, ""});
      lines.push_back({yours, ""});
      lines.push_back({std::string(kIndent) + best, ""});
      lines.push_back({std::string(kIndent) + "cost " + Credits(verdict.cost) + " credits", ""});
    }
  }
  lines.resize(kListLines);
  return lines;
}

// The highlight behind the lines of the mistake chosen in the review's list.
void TTrainerForm::ShowSelection() {
  TShape& selection = controls_->listSelection;
  if (view_ != View::Review || reviewOpened_ || session_.MistakesMade().empty()) {
    selection.SetVisible(false);
    return;
  }
  const auto each = static_cast<std::size_t>(trainer_layout::MistakeLines(width_));
  const std::size_t first = (reviewed_ - listTop_) * each;
  const Rect lines =
      controls_->listHold[first].get().BoundsRect().Union(controls_->listHold[first + each - 1].get().BoundsRect());
  selection.SetBounds({lines.left - 4, lines.top, lines.width + 8, lines.height});
  selection.SetVisible(true);
}

// The verdict and the words for the judged hand once drawn (or under review); before the draw,
// the warning when one holds the draw back. The four lines repaint as one area, and only when
// they change.
void TTrainerForm::ShowJudgement() {
  const std::optional<Judged> judged = Judging();
  Judgement lines;
  if (judged && judged->chosen) {
    const DrawVerdict verdict = JudgeDraw(*judged->ranked, *judged->chosen);
    lines = moment_ == Moment::Dealt && view_ != View::Review ? WarningOf(*judged, verdict)
                                                               : VerdictOf(*judged, verdict);
  }
  TLabel& first = controls_->judgement.front();
  std::array<std::string, std::tuple_size_v<decltype(lines.text)>> fitted;
  bool same = first.Font().color == lines.color;
  for (std::size_t line = 0; line < fitted.size(); ++line) {
    fitted[line] = Fitting(controls_->judgement[line], lines.text[line]);
    same = same && controls_->judgement[line].get().Caption() == fitted[line];
  }
  if (same) return;
  InvalidateTogether(*this, controls_->judgement);
  TFont font = first.Font();
  font.color = lines.color;
  first.SetFont(font);
  for (std::size_t line = 0; line < fitted.size(); ++line) controls_->judgement[line].get().SetCaption(fitted[line]);
}

TTrainerForm::Judgement TTrainerForm::VerdictOf(const Judged& judged, const DrawVerdict& verdict) {
  const ChartWords words = WordsOf(*judged.dealt, *judged.ranked, verdict);
  const std::string chosen = Credits(ExpectedPayout(verdict.chosen));
  if (verdict.ChoseBest())
    return {{Wordings{"Your hold was the best: " + chosen + " credits expected."}, {}, words.why, words.penalty},
            trainer_layout::kBestColor};
  return {{Wordings{"Your hold: " + chosen + " credits expected; the best: " + Credits(ExpectedPayout(verdict.best)) + "."},
           Wordings{"The difference cost you " + Credits(verdict.cost) + " credits."}, words.why, words.penalty},
          trainer_layout::kMistakeColor};
}

// The best hold and its value show in the rows (or as text in the narrow layout).
TTrainerForm::Judgement TTrainerForm::WarningOf(const Judged& judged, const DrawVerdict& verdict) {
  const ChartWords words = WordsOf(*judged.dealt, *judged.ranked, verdict);
  return {{Wordings{"Wait: your hold costs " + Credits(verdict.cost) + " credits."},
           Wordings{"Draw again to draw it, or change your hold."}, words.why, words.penalty},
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
  SetColumn(wide_->figures,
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
  SetColumn(wide_->hits, hits);
  SetColumn(wide_->expected, expected);
}

// The labels of a column that change repaint as one area.
template <std::size_t N>
void TTrainerForm::SetColumn(const Handles<TLabel, N>& column, const std::vector<std::string>& texts) {
  Rect changed;
  for (std::size_t at = 0; at < N; ++at)
    if (column[at].get().Caption() != texts[at]) changed = changed.Union(column[at].get().BoundsRect());
  if (!changed.Empty()) Invalidate(changed);
  for (std::size_t at = 0; at < N; ++at) column[at].get().SetCaption(texts[at]);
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
  narrow_->sessionLine.SetCaption(line);
}

void TTrainerForm::ShowStatus() {
  std::string status;
  if (bankrollOffered_) {
    status = "Out of credits: N for a new bankroll.";
  } else if (view_ == View::Review) {
    const std::string count = std::to_string(session_.Mistakes());
    if (session_.Mistakes() == 0) {
      status = "No mistakes to review.";
    } else if (reviewOpened_) {
      status = "Mistake " + std::to_string(reviewed_ + 1) + " of " + count + ", newest first; \u2190 the list.";
    } else {
      status = count + (session_.Mistakes() == 1 ? " mistake" : " mistakes") +
               ", newest first: \u2192 or a click opens one.";
    }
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
  controls_->status.SetCaption(status);
}

void TTrainerForm::PollOptimalReturn() {
  if (!optimal_.valid()) return;  // already shown
  if (optimal_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  optimalPoll_.SetEnabled(false);
  const GameReturn optimal = optimal_.get();
  // payout / (denominator * bet), exactly: the numerator times 100 stays within 64 bits.
  optimalText_ = Percent(FormatQuotient(static_cast<std::int64_t>(optimal.payoutNumerator * 100),
                                        optimal.denominator * kBet, kDecimals));
  ShowSession();
}

void TTrainerForm::WaitForOptimalReturn() {
  if (optimal_.valid()) optimal_.wait();
  PollOptimalReturn();
}

