#pragma once
#ifndef DRAWPOKER_LAYER_APP
#error "app/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <string>

#include "game/HandEvaluator.h"
#include "strategy/Strategy.h"

// Cards and holds written as players write them: "Q♠", "10♥", "Q♠ Q♥".

// "A", "2".."10", "J", "Q", "K"; empty for a code that is no playing card.
std::string RankText(cdCardDeck code);
// "♠", "♥", "♣" or "♦"; empty for a code that is no playing card.
std::string SuitSymbol(cdCardDeck code);
// Rank and suit: "Q♠".
std::string CardSymbolText(cdCardDeck code);
// The cards the hold keeps, in their positions' order, a space apart; "nothing" for none.
std::string HoldText(const Hand& dealt, HoldMask hold);
