// chartgen OUTPUT: ranks the complete strategy chart of the machine's own pay table with the
// strategy engine and writes it as a C++ source that defines MachineChart() (see
// strategy/MachineChart.h). The build runs it whenever the engine or the pay table changes, so
// the chart compiled into the program is always the one the engine makes.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string_view>

#include "strategy/StrategyChart.h"

namespace {

std::string_view TieName(TieRule rule) {
  return rule == TieRule::Higher ? "TieRule::Higher" : "TieRule::Lower";
}

// A 128-bit value as Wide(high, low), which the written source defines.
struct WideText {
  WideInt value;
};
std::ostream& operator<<(std::ostream& out, WideText wide) {
  const auto high = static_cast<std::int64_t>(wide.value >> 64);
  const auto low = static_cast<std::uint64_t>(wide.value & ~std::uint64_t{0});
  return out << "Wide(" << high << ", " << low << "u)";
}

std::ostream& operator<<(std::ostream& out, const ChartException& exception) {
  return out << "{" << int{exception.penalties} << ", " << exception.below << ", "
             << WideText{exception.saves} << "}";
}

std::ostream& operator<<(std::ostream& out, const ChartLine& line) {
  out << "    {\"" << line.pattern << "\", " << TieName(line.tie) << ", {";
  for (const ChartException& exception : line.exceptions) out << exception << ", ";
  out << "}, " << line.deals << ", {";
  for (const cdCardDeck card : line.example) out << "Card(" << int{card} << "), ";
  return out << "}, " << int{line.exampleHold} << "},\n";
}

void WriteChart(std::ostream& out, const ChartData& chart) {
  out << "// Written by chartgen while building; do not edit.\n"
         "#include \"strategy/MachineChart.h\"\n\n"
         "namespace {\n\n"
         "constexpr WideInt Wide(std::int64_t high, std::uint64_t low) {\n"
         "  return static_cast<WideInt>(high) * (WideInt{1} << 64) + static_cast<WideInt>(low);\n"
         "}\n\n"
         "constexpr cdCardDeck Card(int code) { return static_cast<cdCardDeck>(code); }\n\n"
         "ChartData Ranked() {\n"
         "  ChartData chart;\n"
         "  chart.length = ChartLength::Complete;\n"
         "  chart.lines = {\n";
  for (const ChartLine& line : chart.lines) out << line;
  out << "  };\n  chart.lineOfPattern = {";
  for (const int number : chart.lineOfPattern) out << number << ", ";
  out << "};\n  chart.placeOf = {\n";
  for (const auto& places : chart.placeOf) {
    out << "    {";
    for (const int place : places) out << place << ", ";
    out << "},\n";
  }
  out << "  };\n  chart.tieAt = {";
  for (const TieRule tie : chart.tieAt) out << TieName(tie) << ", ";
  const ChartReturn& figures = chart.figures;
  out << "};\n  chart.figures = {" << figures.denominator << ", " << WideText{figures.chartNumerator}
      << ", " << WideText{figures.optimalNumerator} << ", " << figures.suboptimalDeals
      << "};\n"
         "  return chart;\n"
         "}\n\n"
         "}  // namespace\n\n"
         "const StrategyChart& MachineChart() {\n"
         "  static const StrategyChart chart(Ranked());\n"
         "  return chart;\n"
         "}\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: chartgen OUTPUT\n";
    return 2;
  }
  const StrategyEngine engine(MachinePays(), MachineThreads());
  const StrategyChart chart(engine, ChartLength::Complete, MachineThreads());
  std::ofstream out(argv[1]);
  WriteChart(out, chart.Data());
  out.close();
  if (!out) {
    std::cerr << "chartgen: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
