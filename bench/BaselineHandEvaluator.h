#pragma once

#include "game/HandEvaluator.h"

// The hand evaluator EvaluateHand replaced, with the same contract: the baseline that
// bench_evaluator measures the current one against.
int BaselineEvaluateHand(const Hand& hand, WinMarks& winMarks);
