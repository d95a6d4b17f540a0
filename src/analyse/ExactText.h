// Exact numbers written out without passing through floating point.
#pragma once
#ifndef DRAWPOKER_LAYER_ANALYSE
#error "analyse/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <string>

#include "strategy/Strategy.h"

// The decimal digits of a value.
std::string WideText(WideInt value);

// "n/d" in lowest terms; the denominator is positive.
std::string FractionText(WideInt numerator, WideInt denominator);

// numerator / denominator (both positive) with `places` digits after the point, the last one
// rounded half up.
std::string DecimalText(WideInt numerator, WideInt denominator, int places);
