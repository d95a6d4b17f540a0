#pragma once
#ifndef DRAWPOKER_LAYER_ANALYSE
#error "analyse/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <ostream>
#include <span>
#include <string_view>

// Runs the analyser on its arguments (those after the program's name); returns the exit
// status: 0 done, 1 the output could not be written, 2 a command line it cannot follow; a
// failure is reported in one line on `errors`.
int RunAnalyser(std::span<const std::string_view> arguments, std::ostream& out,
                std::ostream& errors);
