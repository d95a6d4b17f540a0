// drawpoker-analyse: exact values of holds and pay tables (see --help).
#include <iostream>
#include <string_view>
#include <vector>

#include "analyse/Analyser.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return RunAnalyser(arguments, std::cout, std::cerr);
}
