/*
 * Writes WideInt values as decimal text by repeated division by ten, so no digit passes through
 * floating point. FractionText reduces by the greatest common divisor and moves any sign onto the
 * numerator. DecimalText scales by a power of ten and rounds half up in integer arithmetic.
 */
#include "analyse/ExactText.h"

#include <algorithm>
#include <utility>

namespace {

WideInt Magnitude(WideInt value) { return value < 0 ? -value : value; }

WideInt GreatestCommonDivisor(WideInt a, WideInt b) {
  a = Magnitude(a);
  b = Magnitude(b);
  while (b != 0) a = std::exchange(b, a % b);
  return a;
}

}  // namespace

std::string WideText(WideInt value) {
  if (value == 0) return "0";
  std::string digits;
  for (WideInt rest = Magnitude(value); rest != 0; rest /= 10)
    digits += static_cast<char>('0' + static_cast<int>(rest % 10));
  if (value < 0) digits += '-';
  std::reverse(digits.begin(), digits.end());
  return digits;
}

std::string FractionText(WideInt numerator, WideInt denominator) {
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  // max with 1 keeps 0/0 from dividing by zero; gcd(0, 5) is 5, so 0/5 prints 0/1.
  const WideInt divisor = std::max(GreatestCommonDivisor(numerator, denominator), WideInt{1});
  return WideText(numerator / divisor) + "/" + WideText(denominator / divisor);
}

std::string DecimalText(WideInt numerator, WideInt denominator, int places) {
  WideInt scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  // Adding the denominator before dividing by twice the denominator rounds half up: 1/8 to 2
  // places gives (200 + 8) / 16 = 13, printed 0.13.
  const WideInt scaled = (2 * numerator * scale + denominator) / (2 * denominator);
  std::string text = WideText(scaled / scale);
  if (places == 0) return text;
  std::string fraction = WideText(scaled % scale);
  // Pads the fraction with leading zeros: 3/100 to 2 places scales to 3, printed 0.03.
  fraction.insert(0, static_cast<std::size_t>(places) - fraction.size(), '0');
  return text + "." + fraction;
}
