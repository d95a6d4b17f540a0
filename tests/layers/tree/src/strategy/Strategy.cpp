#include "game/HandEvaluator.h"
  #  include "app/Form1.h"
