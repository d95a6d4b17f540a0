#include "cards/CardCodes.h"
#include <SDL.h>
