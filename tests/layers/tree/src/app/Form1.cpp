#include "app/CardDeck.h"
#include "cards/CardCodes.h"
#include "game/DrawPokerGame.h"
#include "platform/Form.h"
#include "strategy/Strategy.h"
#include <string>
