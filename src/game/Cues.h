#pragma once
#ifndef DRAWPOKER_LAYER_GAME
#error "game/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <string_view>

// The sound files the game plays, by the names they are looked up with.
namespace cue {
inline constexpr std::string_view kDeal = "Deal.wav";
inline constexpr std::string_view kCard = "CARD.WAV";
inline constexpr std::string_view kWin = "Win.wav";
inline constexpr std::string_view kHold = "HOLD.WAV";
inline constexpr std::string_view kUnhold = "UNHOLD.WAV";
inline constexpr std::string_view kCoin = "Coin.wav";
inline constexpr std::string_view kMoney = "Money.wav";
inline constexpr std::string_view kHappy = "Happy.wav";
}  // namespace cue
