#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/LayoutTable.h"

class TTrainerForm;

// The trainer window's layout as data, in creation order. The best hold stands in row 1 with
// larger cards; rows 2 to 4 show the next best holds. Names carry the row and position last:
// "Rank2Card3" is the third card of row 2, "Rank2Frame3" the mark behind it when it is held.
namespace trainer_layout {

inline constexpr Size kClientSize{440, 616};
inline constexpr TColor kColor = RGB(0, 0, 96);
inline constexpr std::string_view kCaption = "Trainer";
inline constexpr int kRankRows = 4;
// Colours of the judgement at the draw.
inline constexpr TColor kBestColor = RGB(128, 255, 128);
inline constexpr TColor kMistakeColor = RGB(255, 176, 96);
// How often the trainer looks whether the machine's optimal return is known yet.
inline constexpr int kOptimalPollInterval = 50;

using ComponentEntry = layout::ComponentEntryOf<TTrainerForm>;
std::span<const ComponentEntry> Components();

inline std::string RowName(std::string_view part, int row, int position) {
  return "Rank" + std::to_string(row) + std::string(part) + std::to_string(position);
}
inline std::string RowValueName(int row) { return "Rank" + std::to_string(row) + "Value"; }

// The labels that show a session figure, and the rung rows' hit counts and expectations
// ("Hits" and "Expected" followed by the HandKind's index + 1).
namespace figure {
inline constexpr std::string_view kHands = "Hands";
inline constexpr std::string_view kBet = "CreditsBet";
inline constexpr std::string_view kWon = "CreditsWon";
inline constexpr std::string_view kActualReturn = "ActualReturn";
inline constexpr std::string_view kExpectedReturn = "ExpectedReturn";
inline constexpr std::string_view kOptimalReturn = "OptimalReturn";
inline constexpr std::string_view kMistakes = "Mistakes";
inline constexpr std::string_view kMistakeCost = "MistakeCost";
}  // namespace figure

}  // namespace trainer_layout
