/*
 * Runs each hand against the window. FormCreate sets the starting credits, seeds the shuffle from
 * the clock and waits to deal; DealOrDrawClick then runs Deal and Draw in turn, flipping dealPhase
 * after each. Credits live only as the window's credits text, parsed on each read and written back
 * on each change. Both steps fill state_.hand through DrawCard, which never repeats a code within
 * a hand, and report to an attached observer.
 */
#include "game/DrawPokerGame.h"

#include <charconv>
#include <chrono>
#include <string>

#include "game/Cues.h"

namespace {

constexpr std::string_view kBusted = "Busted, You have no money left to bet!";

// Positions whose last name character is their number: "CardDeck3", "Hold3", "HoldButton3".
int PositionOfName(std::string_view name) {
  if (name.empty()) return 0;
  // A last character other than 1..5 yields 0: "Hold3" gives 3, "Hold0" and "Hold" give 0.
  const int digit = name.back() - '0';
  return digit >= 1 && digit <= 5 ? digit : 0;
}

}  // namespace

DrawPokerGame::DrawPokerGame(GameWindow& window) : window_(window) {}

void DrawPokerGame::FormCreate() {
  soundOn_ = true;
  state_.endSoundToggle = false;
  state_.flashPhase = false;
  SetCredits(kStartingCredits);
  // A later Seed call replaces this clock seed.
  random_.seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  state_.dealPhase = true;
}

void DrawPokerGame::DealOrDrawClick() {
  Cue(cue::kDeal, false);
  window_.SetTimerEnabled(false);
  // The win is paid before the credits check, so a win still being counted can pay for the next
  // deal.
  if (state_.pendingWin != 0) {
    // A win still being counted up is paid in full at once.
    SetCredits(Credits() + state_.pendingWin);
    state_.pendingWin = 0;
  }
  if (state_.dealPhase && Credits() < kBet) {
    window_.ShowWarning(kBusted);
    return;
  }
  if (state_.dealPhase) {
    Deal();
  } else {
    Draw();
  }
  // Reached only after a deal or draw; a busted click returns earlier and leaves the phase as it
  // was.
  state_.dealPhase = !state_.dealPhase;
}

void DrawPokerGame::Deal() {
  // The marks are cleared only here, so the draw never gives back a card discarded from the same
  // hand.
  state_.usedCards.fill(false);
  window_.SetDealOrDrawCaption("&Draw");
  window_.SetPrompt("Hold or Draw");
  SetCredits(Credits() - kBet);
  for (int position = 1; position <= 5; ++position) {
    window_.SetHoldVisible(position, false);
    DrawCard(position);
  }
  ++state_.deals;
  if (observer_ != nullptr) observer_->HandDealt(state_.hand);
}

void DrawPokerGame::Draw() {
  window_.SetPrompt("");
  HeldPositions held{};
  for (int position = 1; position <= 5; ++position) {
    held[static_cast<std::size_t>(position - 1)] = window_.HoldVisible(position);
    if (!held[static_cast<std::size_t>(position - 1)]) DrawCard(position);
  }
  window_.SetDealOrDrawCaption("&Deal");
  // A nonzero win starts the presentation; a losing draw shows none.
  state_.pendingWin = EvaluateHand(state_.hand, state_.winMarks);
  if (observer_ != nullptr) observer_->HandDrawn(held, state_.hand, HandKindOf(state_.hand));
  if (state_.pendingWin != 0) StartPresentation();
}

// Deals a card not yet used in this hand, uniformly, into the position.
void DrawPokerGame::DrawCard(int position) {
  std::uniform_int_distribution<int> anyCard(1, kDeckSize);
  int code = anyCard(random_);
  while (state_.usedCards[static_cast<std::size_t>(code)]) code = anyCard(random_);
  window_.SetCardValue(position, static_cast<cdCardDeck>(code));
  Cue(cue::kCard, true);
  state_.usedCards[static_cast<std::size_t>(code)] = true;
  state_.hand[static_cast<std::size_t>(position - 1)] = static_cast<cdCardDeck>(code);
}

void DrawPokerGame::HoldButton1Click(std::string_view senderName) {
  // Hold clicks count only while waiting to draw.
  if (state_.dealPhase) return;
  const int position = PositionOfName(senderName);
  if (position == 0) return;
  const bool held = !window_.HoldVisible(position);
  window_.SetHoldVisible(position, held);
  Cue(held ? cue::kHold : cue::kUnhold, false);
}

void DrawPokerGame::NewBankroll() {
  if (OutOfCredits()) SetCredits(Credits() + kStartingCredits);
}

void DrawPokerGame::Cue(std::string_view fileName, bool wait) {
  if (soundOn_) window_.PlayCue(fileName, wait);
}

int DrawPokerGame::Credits() const {
  const std::string text = window_.CreditsText();
  int credits = 0;
  // Text that does not parse leaves credits at 0, so "abc" reads as 0 credits.
  std::from_chars(text.data(), text.data() + text.size(), credits);
  return credits;
}

void DrawPokerGame::SetCredits(int credits) { window_.SetCreditsText(std::to_string(credits)); }
