// What the analyser is asked to do, read from its arguments.
#pragma once
#ifndef DRAWPOKER_LAYER_ANALYSE
#error "analyse/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <span>
#include <string_view>

#include "analyse/PayTables.h"
#include "game/HandEvaluator.h"

struct Request {
  enum class Command { Help, Version, AnalyseHand, GameReturn, Strategy };
  Command command = Command::Help;
  Hand dealt{};  // for Command::AnalyseHand
  PayChoice table = MachineTable();
  bool json = false;
  bool shortChart = false;  // for Command::Strategy
};

// The arguments after the program's name. Throws UsageError for anything it cannot follow:
// an unknown command or option (--short but for strategy), a missing value, a card that is unknown or given twice, other
// than five cards, a malformed pay table.
Request ParseCommandLine(std::span<const std::string_view> arguments);

// The text --help prints.
extern const std::string_view kUsage;
