// The win presentation: after a paying draw the winning cards blink between their face and
// a card back while the credits count up one a tick; then a closing sound plays and the
// blinking slows down until the next Deal/Draw click stops the timer.
//
//   state          | timer    | interval      | a tick
//   ---------------+----------+---------------+-------------------------------
//   counting       | enabled  | 200 ms        | blink, +1 credit, coin sound
//   closing tick   | enabled  | 200 -> 800 ms | blink, closing sound
//   blinking       | enabled  | 800 ms        | blink only
#include "game/Cues.h"
#include "game/DrawPokerGame.h"

namespace {

constexpr int kCountInterval = 200;
constexpr int kBlinkInterval = 800;

}  // namespace

void DrawPokerGame::StartPresentation() {
  Cue(cue::kWin, true);
  state_.winInProgress = true;
  window_.SetTimerInterval(kCountInterval);
  Timer1Timer();  // the first credit comes at once
  window_.SetTimerEnabled(true);
}

void DrawPokerGame::Timer1Timer() {
  ShowFlashFrame();
  state_.flashPhase = !state_.flashPhase;
  if (state_.pendingWin > 0) {
    CountOneCredit();
  } else if (state_.winInProgress) {
    CloseCount();
  }
}

void DrawPokerGame::ShowFlashFrame() {
  for (int position = 1; position <= 5; ++position) {
    const auto index = static_cast<std::size_t>(position - 1);
    if (!state_.winMarks[index]) continue;
    window_.SetCardValue(position, state_.flashPhase ? cdCardBack7 : state_.hand[index]);
  }
}

void DrawPokerGame::CountOneCredit() {
  Cue(cue::kCoin, false);
  SetCredits(Credits() + 1);
  --state_.pendingWin;
}

void DrawPokerGame::CloseCount() {
  window_.SetTimerInterval(kBlinkInterval);
  state_.winInProgress = false;
  // The closing sounds alternate only over closings that were heard.
  if (!soundOn_) return;
  state_.endSoundToggle = !state_.endSoundToggle;
  Cue(state_.endSoundToggle ? cue::kMoney : cue::kHappy, false);
}
