// Playing cards as players write them: a rank A K Q J T (or 10) 9..2 and a suit S H C D, in
// either case, or a suit symbol (♠ ♥ ♣ ♦, or their white forms).
#pragma once
#ifndef DRAWPOKER_LAYER_ANALYSE
#error "analyse/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <optional>
#include <string>
#include <string_view>

#include "cards/CardCodes.h"

// The card's code, or nothing when the text names no card.
std::optional<cdCardDeck> CardFromText(std::string_view text);

// "AS", "TD", "9H": rank and suit letter.
std::string CardText(cdCardDeck code);
