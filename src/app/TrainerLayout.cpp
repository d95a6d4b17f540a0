/*
 * Builds the trainer window's two layouts at compile time as fixed tables of component entries,
 * which Components hands out by width as spans. Small constexpr helpers make each kind of entry:
 * left- or right-aligned text, wrapped labels, buttons bound to the form's click methods, the
 * list's lines, and one row of cards with their held marks. WideTable and NarrowTable call these
 * helpers in the order the components are to be created. Both tables share the buttons, status,
 * judgement lines and list; only the wide one has rows of cards and the figure columns.
 */
#include "app/TrainerLayout.h"

#include <array>
#include <cstddef>

#include "app/TrainerForm.h"
#include "game/HandEvaluator.h"

namespace trainer_layout {
namespace {

constexpr layout::FontStyle kHeading{"Arial", 15, true, clYellow};
constexpr layout::FontStyle kText{"Tahoma", 13, false, kTextColor};
constexpr layout::FontStyle kSmallText{"Tahoma", 12, false, kTextColor};
constexpr layout::FontStyle kBestValue{"Arial", 21, true, kTextColor};
constexpr layout::FontStyle kNextValue{"Arial", 16, true, kTextColor};

// A layout is built entry by entry into a table of fixed capacity.
struct Table {
  // Add uses at(), so a table built past 160 entries throws, which fails the constant evaluation
  // of kWide or kNarrow and so the build. The wide layout takes 146.
  std::array<ComponentEntry, 160> entries{};
  std::size_t size = 0;
  constexpr void Add(const ComponentEntry& entry) { entries.at(size++) = entry; }
};

constexpr ComponentEntry Text(std::string_view name, int left, int top, std::string_view caption,
                              layout::FontStyle font = kText) {
  return {.name = name, .bounds = {left, top, 0, 0}, .caption = caption, .font = font};
}

constexpr ComponentEntry RightText(std::string_view name, int right, int top, std::string_view caption,
                                   layout::FontStyle font = kText) {
  // `right` goes in the slot where Text puts the left edge; with right alignment it is the edge
  // the text lines up on, which the value columns rely on.
  return {.name = name, .bounds = {right, top, 0, 0}, .caption = caption, .font = font,
          .alignment = layout::TextAlign::Right};
}

// A label of fixed bounds whose text breaks into lines within them.
constexpr ComponentEntry WrappedText(std::string_view name, const Rect& bounds) {
  return {.name = name, .bounds = bounds, .font = kText, .wordWrap = true};
}

constexpr ComponentEntry Button(std::string_view name, const Rect& bounds, std::string_view caption,
                                void (TTrainerForm::*onClick)(TComponent&), bool visible = true) {
  // Every button has tabStop false. The & in a caption marks the letters H, W, A, R and N that the
  // header gives as the trainer's keys.
  return {.kind = layout::Kind::Button, .name = name, .bounds = bounds, .caption = caption, .font = kText,
          .visible = visible, .onClick = onClick, .tabStop = false};
}

// The buttons both layouts have, from the left edge of the window.
struct ButtonPlaces {
  Rect hints, warn, allHolds, review, pageUp, pageDown, newBankroll;
};

constexpr void AddButtons(Table& table, const ButtonPlaces& at) {
  table.Add(Button(name::kHints, at.hints, "&Hints: off", &TTrainerForm::HintsClick));
  table.Add(Button(name::kWarn, at.warn, "&Warn: off", &TTrainerForm::WarnClick));
  table.Add(Button(name::kAllHolds, at.allHolds, "&All holds", &TTrainerForm::AllHoldsClick));
  table.Add(Button(name::kReview, at.review, "&Review", &TTrainerForm::ReviewClick));
  // Page Up, Page Down and New bankroll start hidden; the other four buttons show from the start.
  table.Add(Button(name::kPageUp, at.pageUp, "\u25b2", &TTrainerForm::PageUpClick, false));
  table.Add(Button(name::kPageDown, at.pageDown, "\u25bc", &TTrainerForm::PageDownClick, false));
  table.Add(Button(name::kNewBankroll, at.newBankroll, "&New bankroll", &TTrainerForm::NewBankrollClick, false));
}

// The list: `top` of its first line, lines `step` apart, values aligned to `right`. A line's
// text spans the whole line, so that a click anywhere on it reaches it.
constexpr void AddList(Table& table, int top, int step, int right, layout::FontStyle font) {
  // The highlight is one line high, from x 4 to `right`, and starts hidden like every line.
  table.Add({.kind = layout::Kind::Shape, .name = name::kListSelection, .bounds = {4, top, right, step},
             .visible = false, .color = kSelectionColor});
  for (std::size_t line = 0; line < name::kListHold.size(); ++line) {
    const int y = top + static_cast<int>(line) * step;
    ComponentEntry hold = Text(name::kListHold[line], 8, y, "", font);
    // Widens the hold's label from x 8 to `right`.
    hold.bounds = {8, y, right - 8, step};
    ComponentEntry value = RightText(name::kListValue[line], right, y, "", font);
    hold.visible = value.visible = false;
    table.Add(hold);
    table.Add(value);
  }
}

// --- Wide ----------------------------------------------------------------------------------

// Row 1, the best hold, has larger cards and a wider mark than the rows below it.
struct RowGeometry {
  int top;
  int firstLeft;
  int step;
  Size card;
  int frame;  // how far the held mark shows around the card
};
constexpr RowGeometry Row(std::size_t row) {
  // Row 0, named Rank1, has cards 62 by 87 at x 11, 79, 147, 215 and 283.
  if (row == 0) return {80, 11, 68, {62, 87}, 3};
  // Rows 1 to 3 sit at tops 192, 254 and 316, with cards 40 by 56 at x 10 to 194, 46 apart.
  return {192 + static_cast<int>(row - 1) * 62, 10, 46, {40, 56}, 3};
}

constexpr void AddRow(Table& table, std::size_t row) {
  const RowGeometry g = Row(row);
  for (std::size_t at = 0; at < 5; ++at) {
    const int left = g.firstLeft + static_cast<int>(at) * g.step;
    // The frame is added before its card and is `frame` pixels larger on each side, {8, 77, 68,
    // 93} for row 0's first card, so only a 3-pixel border shows around the card.
    table.Add({.kind = layout::Kind::Shape, .name = row::kFrame[row][at],
               .bounds = {left - g.frame, g.top - g.frame, g.card.width + 2 * g.frame, g.card.height + 2 * g.frame},
               .visible = false, .color = clYellow});
    table.Add({.kind = layout::Kind::SmallCard, .name = row::kCard[row][at],
               .bounds = {left, g.top, g.card.width, g.card.height}, .visible = false});
  }
  if (row == 0) {
    // Row 0's value is named Rank1Value, the same as name::kBestValue, so the narrow layout's best
    // value shares its name.
    table.Add(RightText(row::kValue[row], 432, g.top + 30, "", kBestValue));
    return;
  }
  table.Add(RightText(row::kValue[row], 300, g.top + 18, "", kNextValue));
}

constexpr void AddFigure(Table& table, int line, std::string_view caption) {
  const int y = 503 + line * 15;
  // The caption has no name because the trainer never changes it; only the value beside it, named
  // from figure::kAll, is looked up.
  table.Add(Text("", 8, y, caption));
  table.Add(RightText(figure::kAll[static_cast<std::size_t>(line)], 212, y, ""));
}

constexpr Table WideTable() {
  Table t;
  // Four buttons 100 wide with 8 between them fill x 8 to 432 of the 440-wide window.
  AddButtons(t, {.hints = {8, 8, 100, 25}, .warn = {116, 8, 100, 25}, .allHolds = {224, 8, 100, 25},
                 .review = {332, 8, 100, 25}, .pageUp = {384, 36, 22, 22}, .pageDown = {410, 36, 22, 22},
                 .newBankroll = {296, 374, 136, 25}});
  t.Add(Text(name::kStatus, 8, 38, ""));

  t.Add(Text(name::kBestHeading, 8, 58, "Best hold", kHeading));
  t.Add(Text(name::kBestText, 100, 60, ""));
  t.Add(RightText(name::kValueHeading, 432, 60, "expected credits"));
  AddRow(t, 0);
  t.Add(Text(name::kNextHeading, 8, 170, "Next best holds", kHeading));
  for (std::size_t row = 1; row < kRankRows; ++row) AddRow(t, row);
  AddList(t, 80, 18, 432, kText);

  t.Add(Text("DrawHeading", 8, 378, "Your draw", kHeading));
  t.Add(WrappedText(name::kVerdict1, {8, 397, 424, 16}));
  t.Add(WrappedText(name::kVerdict2, {8, 413, 424, 16}));
  t.Add(WrappedText(name::kWhy1, {8, 429, 424, 32}));
  t.Add(WrappedText(name::kWhy2, {8, 461, 424, 16}));

  t.Add(Text("SessionHeading", 8, 482, "Session", kHeading));
  // Caption i is written beside the label figure::kAll[i].
  constexpr std::array<std::string_view, figure::kAll.size()> kCaptions = {
      "Hands played", "Credits bet", "Credits won", "Actual return", "Perfect play's return",
      "Your holds' return", "Accuracy", "Mistakes", "Cost of mistakes", "Bankrolls", "Machine's best return"};
  for (std::size_t line = 0; line < kCaptions.size(); ++line) AddFigure(t, static_cast<int>(line), kCaptions[line]);

  t.Add(RightText("", 372, 503, "hits", kSmallText));
  t.Add(RightText("", 432, 503, "expected", kSmallText));
  // One row per rung from y 518, 15 apart, with PayTable's caption for that rung, then its hits
  // and expected values right-aligned under the headings at 372 and 432.
  for (std::size_t rung = 0; rung < figure::kHits.size(); ++rung) {
    const int y = 518 + static_cast<int>(rung) * 15;
    t.Add(Text("", 226, y, PayTable[rung].caption, kSmallText));
    t.Add(RightText(figure::kHits[rung], 372, y, "", kSmallText));
    t.Add(RightText(figure::kExpected[rung], 432, y, "", kSmallText));
  }
  return t;
}

// --- Narrow --------------------------------------------------------------------------------

constexpr Table NarrowTable() {
  Table t;
  // Two rows of two buttons 88 wide, at x 8 to 96 and 104 to 192 of the 200-wide window.
  AddButtons(t, {.hints = {8, 8, 88, 25}, .warn = {104, 8, 88, 25}, .allHolds = {8, 38, 88, 25},
                 .review = {104, 38, 88, 25}, .pageUp = {146, 104, 22, 22}, .pageDown = {170, 104, 22, 22},
                 .newBankroll = {8, 392, 184, 25}});
  t.Add(WrappedText(name::kStatus, {8, 70, 184, 34}));

  t.Add(Text(name::kBestHeading, 8, 106, "Best hold", kHeading));
  t.Add(Text(name::kBestText, 8, 128, ""));
  t.Add(RightText(name::kBestValue, 192, 146, "", kNextValue));
  AddList(t, 128, 16, 192, kSmallText);

  t.Add(Text("DrawHeading", 8, 174, "Your draw", kHeading));
  t.Add(WrappedText(name::kVerdict1, {8, 194, 184, 48}));
  t.Add(WrappedText(name::kVerdict2, {8, 244, 184, 32}));
  t.Add(WrappedText(name::kWhy1, {8, 278, 184, 48}));
  t.Add(WrappedText(name::kWhy2, {8, 328, 184, 48}));

  t.Add(Text("SessionHeading", 8, 426, "Session", kHeading));
  t.Add(WrappedText(name::kSessionLine, {8, 446, 184, 140}));
  return t;
}

// Both tables are built at compile time; the spans Components returns point into them and stay
// valid for the whole run.
constexpr Table kWide = WideTable();
constexpr Table kNarrow = NarrowTable();

}  // namespace

std::span<const ComponentEntry> Components(Width width) {
  const Table& table = width == Width::Wide ? kWide : kNarrow;
  // Only the first `size` entries are handed out; the rest of the 160 stay default.
  return {table.entries.data(), table.size};
}

}  // namespace trainer_layout
