#include "strategy/Strategy.h"
#include "game/HandEvaluator.h"
#include <X11/Xlib.h>
