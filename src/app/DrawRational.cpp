#include "app/DrawRational.h"

#include <stdexcept>

namespace {

// Products of a count, a power of ten and a denominator outgrow 64 bits over long sessions.
__extension__ using Wide = unsigned __int128;

std::string FormatWide(Wide numerator, Wide denominator, int decimals) {
  Wide scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const Wide scaled = (numerator * scale * 2 + denominator) / (denominator * 2);  // half up
  std::string whole = std::to_string(static_cast<unsigned long long>(scaled / scale));
  if (decimals == 0) return whole;
  std::string fraction = std::to_string(static_cast<unsigned long long>(scaled % scale));
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  return whole + "." + fraction;
}

// `magnitude`, the text of a size, with a minus sign when it stands for a negative value that
// did not round to zero.
std::string Signed(bool negative, std::string magnitude) {
  const bool rounded = magnitude.find_first_not_of("0.") == std::string::npos;
  return negative && !rounded ? "-" + magnitude : magnitude;
}

Wide Size(std::int64_t units) {
  return units < 0 ? Wide{0} - static_cast<Wide>(units) : static_cast<Wide>(units);
}

}  // namespace

DrawRational DrawRational::Of(std::int64_t count, std::int64_t draws) {
  if (draws <= 0 || kDenominator % draws != 0) throw std::invalid_argument("not a number of draws");
  return FromUnits(count * (kDenominator / draws));
}

std::string DrawRational::Format(int decimals) const {
  return Signed(units_ < 0, FormatWide(Size(units_), static_cast<Wide>(kDenominator), decimals));
}

std::string DrawRational::PercentOf(std::int64_t whole, int decimals) const {
  return Signed(units_ < 0, FormatWide(Size(units_) * 100,
                                       static_cast<Wide>(kDenominator) * static_cast<Wide>(whole), decimals));
}

std::string FormatQuotient(std::int64_t numerator, std::int64_t denominator, int decimals) {
  return FormatWide(static_cast<Wide>(numerator), static_cast<Wide>(denominator), decimals);
}
