#pragma once
#ifndef DRAWPOKER_LAYER_APP
#error "app/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <array>
#include <span>
#include <string_view>

#include "app/LayoutTable.h"

class TTrainerForm;

// The trainer window's layouts as data, in creation order, each of a fixed client size.
//
// Wide: the best hold in row 1 with larger cards, the next best holds in rows 2 to 4 with the
// held cards marked and written as text, the judgement of the draw, and the session's figures
// with the hits of each rung. Narrow, for a screen where the wide one cannot stand beside the
// game: the best hold written as text with its value, the judgement, and the session in a few
// lines. Both have the same buttons, status line, judgement lines and list of holds; names
// that both have mean the same thing.
namespace trainer_layout {

enum class Width { Wide, Narrow };

inline constexpr Size kWideClientSize{440, 672};
inline constexpr Size kNarrowClientSize{200, 592};
constexpr Size ClientSize(Width width) { return width == Width::Wide ? kWideClientSize : kNarrowClientSize; }

inline constexpr TColor kColor = RGB(0, 0, 96);
inline constexpr std::string_view kCaption = "Trainer";
inline constexpr int kRankRows = 4;
// Lines of the list of every hold, or of the review's list of mistakes, shown at once.
inline constexpr int kListLines = 16;
// Lines of the review's list that one mistake takes: the narrow layout writes the holds one
// to a line.
constexpr int MistakeLines(Width width) { return width == Width::Wide ? 2 : 4; }
// Colours of the judgement at the draw, and of the player's own hold in the list.
inline constexpr TColor kBestColor = RGB(128, 255, 128);
inline constexpr TColor kMistakeColor = RGB(255, 176, 96);
inline constexpr TColor kTextColor = clWhite;
// Behind the mistake chosen in the review's list.
inline constexpr TColor kSelectionColor = RGB(40, 56, 168);
// How often the trainer looks whether the machine's optimal return is known yet.
inline constexpr int kOptimalPollInterval = 50;

using ComponentEntry = layout::ComponentEntryOf<TTrainerForm>;
std::span<const ComponentEntry> Components(Width width);

// Names of the components the trainer changes.
namespace name {
inline constexpr std::string_view kHints = "Hints";
inline constexpr std::string_view kWarn = "Warn";
inline constexpr std::string_view kAllHolds = "AllHolds";
inline constexpr std::string_view kReview = "Review";
inline constexpr std::string_view kPageUp = "PageUp";
inline constexpr std::string_view kPageDown = "PageDown";
inline constexpr std::string_view kNewBankroll = "NewBankroll";
inline constexpr std::string_view kStatus = "Status";
inline constexpr std::string_view kBestHeading = "BestHeading";
inline constexpr std::string_view kValueHeading = "ValueHeading";  // wide only
inline constexpr std::string_view kBestText = "BestText";
inline constexpr std::string_view kBestValue = "Rank1Value";
inline constexpr std::string_view kVerdict1 = "Verdict1";
inline constexpr std::string_view kVerdict2 = "Verdict2";
inline constexpr std::string_view kWhy1 = "Why1";
inline constexpr std::string_view kWhy2 = "Why2";
inline constexpr std::string_view kNextHeading = "NextHeading";   // wide only
inline constexpr std::string_view kSessionLine = "SessionLine";  // narrow only
// The judgement of the draw, line by line.
inline constexpr std::array<std::string_view, 4> kJudgement = {kVerdict1, kVerdict2, kWhy1, kWhy2};
// What the list of every hold takes the place of in the narrow layout.
inline constexpr std::array<std::string_view, 7> kCoveredByList = {kBestText, kBestValue, "DrawHeading", kVerdict1,
                                                                   kVerdict2, kWhy1, kWhy2};
// The list, line by line: the text (a hold with its place), and its value; the highlight
// behind the mistake chosen in the review.
inline constexpr std::string_view kListSelection = "ListSelection";
inline constexpr std::array<std::string_view, kListLines> kListHold = {
    "ListHold1", "ListHold2", "ListHold3", "ListHold4", "ListHold5", "ListHold6", "ListHold7", "ListHold8",
    "ListHold9", "ListHold10", "ListHold11", "ListHold12", "ListHold13", "ListHold14", "ListHold15", "ListHold16"};
inline constexpr std::array<std::string_view, kListLines> kListValue = {
    "ListValue1", "ListValue2", "ListValue3", "ListValue4", "ListValue5", "ListValue6", "ListValue7", "ListValue8",
    "ListValue9", "ListValue10", "ListValue11", "ListValue12", "ListValue13", "ListValue14", "ListValue15",
    "ListValue16"};
}  // namespace name

// The rows of ranked holds (wide only), by row and position: "Rank2Card3" is the third card of
// row 2, "Rank2Frame3" the mark behind it when it is held, "Rank2Value" its value.
namespace row {
using Names = std::array<std::array<std::string_view, 5>, kRankRows>;
inline constexpr Names kCard = {{{"Rank1Card1", "Rank1Card2", "Rank1Card3", "Rank1Card4", "Rank1Card5"},
                                 {"Rank2Card1", "Rank2Card2", "Rank2Card3", "Rank2Card4", "Rank2Card5"},
                                 {"Rank3Card1", "Rank3Card2", "Rank3Card3", "Rank3Card4", "Rank3Card5"},
                                 {"Rank4Card1", "Rank4Card2", "Rank4Card3", "Rank4Card4", "Rank4Card5"}}};
inline constexpr Names kFrame = {{{"Rank1Frame1", "Rank1Frame2", "Rank1Frame3", "Rank1Frame4", "Rank1Frame5"},
                                  {"Rank2Frame1", "Rank2Frame2", "Rank2Frame3", "Rank2Frame4", "Rank2Frame5"},
                                  {"Rank3Frame1", "Rank3Frame2", "Rank3Frame3", "Rank3Frame4", "Rank3Frame5"},
                                  {"Rank4Frame1", "Rank4Frame2", "Rank4Frame3", "Rank4Frame4", "Rank4Frame5"}}};
inline constexpr std::array<std::string_view, kRankRows> kValue = {"Rank1Value", "Rank2Value", "Rank3Value",
                                                                   "Rank4Value"};
}  // namespace row

// The labels that show a session figure (wide only), and the rung rows' hit counts and
// expectations, indexed by HandKind.
namespace figure {
inline constexpr std::string_view kHands = "Hands";
inline constexpr std::string_view kBet = "CreditsBet";
inline constexpr std::string_view kWon = "CreditsWon";
inline constexpr std::string_view kActualReturn = "ActualReturn";
inline constexpr std::string_view kPerfectReturn = "PerfectReturn";
inline constexpr std::string_view kExpectedReturn = "ExpectedReturn";
inline constexpr std::string_view kAccuracy = "Accuracy";
inline constexpr std::string_view kMistakes = "Mistakes";
inline constexpr std::string_view kMistakeCost = "MistakeCost";
inline constexpr std::string_view kBankrolls = "Bankrolls";
inline constexpr std::string_view kOptimalReturn = "OptimalReturn";
inline constexpr std::array<std::string_view, 11> kAll = {
    kHands, kBet, kWon, kActualReturn, kPerfectReturn, kExpectedReturn, kAccuracy, kMistakes, kMistakeCost,
    kBankrolls, kOptimalReturn};
inline constexpr std::array<std::string_view, 9> kHits = {"Hits1", "Hits2", "Hits3", "Hits4", "Hits5",
                                                          "Hits6", "Hits7", "Hits8", "Hits9"};
inline constexpr std::array<std::string_view, 9> kExpected = {"Expected1", "Expected2", "Expected3",
                                                              "Expected4", "Expected5", "Expected6",
                                                              "Expected7", "Expected8", "Expected9"};
}  // namespace figure

}  // namespace trainer_layout
