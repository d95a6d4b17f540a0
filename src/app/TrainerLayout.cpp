#include "app/TrainerLayout.h"

#include <array>

#include "app/TrainerForm.h"
#include "game/HandEvaluator.h"

namespace trainer_layout {
namespace {

constexpr layout::FontStyle kHeading{"Arial", 15, true, clYellow};
constexpr layout::FontStyle kText{"Tahoma", 13, false, clWhite};
constexpr layout::FontStyle kSmallText{"Tahoma", 12, false, clWhite};
constexpr layout::FontStyle kBestValue{"Arial", 21, true, clWhite};
constexpr layout::FontStyle kNextValue{"Arial", 16, true, clWhite};

// Row 1, the best hold, has larger cards and a wider mark than the rows below it.
struct RowGeometry {
  int top;
  int firstLeft;
  int step;
  Size card;
  int frame;  // how far the held mark shows around the card
};
constexpr RowGeometry Row(int row) {
  if (row == 1) return {66, 11, 68, {62, 87}, 3};
  return {186 + (row - 2) * 62, 10, 46, {40, 56}, 2};
}

constexpr ComponentEntry Text(std::string_view name, int left, int top, std::string_view caption,
                              layout::FontStyle font = kText) {
  return {.name = name, .bounds = {left, top, 0, 0}, .caption = caption, .font = font};
}

constexpr ComponentEntry RightText(std::string_view name, int right, int top, std::string_view caption,
                                   layout::FontStyle font = kText) {
  return {.name = name, .bounds = {right, top, 0, 0}, .caption = caption, .font = font,
          .alignment = layout::TextAlign::Right};
}

// The mark behind a held card: a yellow rectangle a little larger than the card.
constexpr ComponentEntry Frame(std::string_view name, int row, int position) {
  const RowGeometry g = Row(row);
  const int left = g.firstLeft + (position - 1) * g.step;
  return {.kind = layout::Kind::Shape, .name = name,
          .bounds = {left - g.frame, g.top - g.frame, g.card.width + 2 * g.frame, g.card.height + 2 * g.frame},
          .visible = false, .color = clYellow};
}

constexpr ComponentEntry Card(std::string_view name, int row, int position) {
  const RowGeometry g = Row(row);
  return {.kind = layout::Kind::CardDeck, .name = name,
          .bounds = {g.firstLeft + (position - 1) * g.step, g.top, g.card.width, g.card.height},
          .visible = false, .stretch = true, .value = cdJoker};
}

constexpr ComponentEntry RowValue(std::string_view name, int row) {
  const RowGeometry g = Row(row);
  return row == 1 ? RightText(name, 432, g.top + 30, "", kBestValue)
                  : RightText(name, 300, g.top + 18, "", kNextValue);
}

constexpr ComponentEntry FigureCaption(int line, std::string_view caption) {
  return Text("", 8, 460 + line * 17, caption);
}
constexpr ComponentEntry FigureValue(std::string_view name, int line) {
  return RightText(name, 212, 460 + line * 17, "");
}

constexpr ComponentEntry RungCaption(int rung, std::string_view caption) {
  return Text("", 226, 477 + rung * 15, caption, kSmallText);
}
constexpr ComponentEntry RungHits(std::string_view name, int rung) {
  return RightText(name, 372, 477 + rung * 15, "", kSmallText);
}
constexpr ComponentEntry RungExpected(std::string_view name, int rung) {
  return RightText(name, 432, 477 + rung * 15, "", kSmallText);
}

constexpr auto kComponents = std::to_array<ComponentEntry>({
    {.kind = layout::Kind::Button, .name = "Hints", .bounds = {8, 8, 108, 25}, .caption = "&Hints: off",
     .font = kText, .onClick = &TTrainerForm::HintsClick, .isDefault = true},
    Text("Status", 126, 13, ""),

    Text("BestHeading", 8, 42, "Best hold", kHeading),
    RightText("", 432, 44, "expected credits"),
    Frame("Rank1Frame1", 1, 1), Card("Rank1Card1", 1, 1),
    Frame("Rank1Frame2", 1, 2), Card("Rank1Card2", 1, 2),
    Frame("Rank1Frame3", 1, 3), Card("Rank1Card3", 1, 3),
    Frame("Rank1Frame4", 1, 4), Card("Rank1Card4", 1, 4),
    Frame("Rank1Frame5", 1, 5), Card("Rank1Card5", 1, 5),
    RowValue("Rank1Value", 1),

    Text("NextHeading", 8, 162, "Next best holds", kHeading),
    Frame("Rank2Frame1", 2, 1), Card("Rank2Card1", 2, 1),
    Frame("Rank2Frame2", 2, 2), Card("Rank2Card2", 2, 2),
    Frame("Rank2Frame3", 2, 3), Card("Rank2Card3", 2, 3),
    Frame("Rank2Frame4", 2, 4), Card("Rank2Card4", 2, 4),
    Frame("Rank2Frame5", 2, 5), Card("Rank2Card5", 2, 5),
    RowValue("Rank2Value", 2),
    Frame("Rank3Frame1", 3, 1), Card("Rank3Card1", 3, 1),
    Frame("Rank3Frame2", 3, 2), Card("Rank3Card2", 3, 2),
    Frame("Rank3Frame3", 3, 3), Card("Rank3Card3", 3, 3),
    Frame("Rank3Frame4", 3, 4), Card("Rank3Card4", 3, 4),
    Frame("Rank3Frame5", 3, 5), Card("Rank3Card5", 3, 5),
    RowValue("Rank3Value", 3),
    Frame("Rank4Frame1", 4, 1), Card("Rank4Card1", 4, 1),
    Frame("Rank4Frame2", 4, 2), Card("Rank4Card2", 4, 2),
    Frame("Rank4Frame3", 4, 3), Card("Rank4Card3", 4, 3),
    Frame("Rank4Frame4", 4, 4), Card("Rank4Card4", 4, 4),
    Frame("Rank4Frame5", 4, 5), Card("Rank4Card5", 4, 5),
    RowValue("Rank4Value", 4),

    Text("DrawHeading", 8, 376, "Your draw", kHeading),
    Text("Verdict1", 8, 396, ""),
    Text("Verdict2", 8, 413, ""),

    Text("SessionHeading", 8, 438, "Session", kHeading),
    FigureCaption(0, "Hands played"), FigureValue(figure::kHands, 0),
    FigureCaption(1, "Credits bet"), FigureValue(figure::kBet, 1),
    FigureCaption(2, "Credits won"), FigureValue(figure::kWon, 2),
    FigureCaption(3, "Actual return"), FigureValue(figure::kActualReturn, 3),
    FigureCaption(4, "Return of your holds"), FigureValue(figure::kExpectedReturn, 4),
    FigureCaption(5, "Optimal return"), FigureValue(figure::kOptimalReturn, 5),
    FigureCaption(6, "Mistakes"), FigureValue(figure::kMistakes, 6),
    FigureCaption(7, "Cost of mistakes"), FigureValue(figure::kMistakeCost, 7),

    RightText("", 372, 460, "hits", kSmallText),
    RightText("", 432, 460, "expected", kSmallText),
    RungCaption(0, PayTable[0].caption), RungHits("Hits1", 0), RungExpected("Expected1", 0),
    RungCaption(1, PayTable[1].caption), RungHits("Hits2", 1), RungExpected("Expected2", 1),
    RungCaption(2, PayTable[2].caption), RungHits("Hits3", 2), RungExpected("Expected3", 2),
    RungCaption(3, PayTable[3].caption), RungHits("Hits4", 3), RungExpected("Expected4", 3),
    RungCaption(4, PayTable[4].caption), RungHits("Hits5", 4), RungExpected("Expected5", 4),
    RungCaption(5, PayTable[5].caption), RungHits("Hits6", 5), RungExpected("Expected6", 5),
    RungCaption(6, PayTable[6].caption), RungHits("Hits7", 6), RungExpected("Expected7", 6),
    RungCaption(7, PayTable[7].caption), RungHits("Hits8", 7), RungExpected("Expected8", 7),
    RungCaption(8, PayTable[8].caption), RungHits("Hits9", 8), RungExpected("Expected9", 8),
});

}  // namespace

std::span<const ComponentEntry> Components() { return kComponents; }

}  // namespace trainer_layout
