#pragma once

#include <cstdint>

namespace assetgen {

// Linear 0..1 channels with straight (not premultiplied) alpha.
struct Colour {
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
  double a = 1.0;
};

constexpr Colour rgb(std::uint32_t hex, double alpha = 1.0) {
  return {static_cast<double>((hex >> 16) & 0xFFu) / 255.0,
          static_cast<double>((hex >> 8) & 0xFFu) / 255.0,
          static_cast<double>(hex & 0xFFu) / 255.0, alpha};
}

constexpr Colour mix(Colour from, Colour to, double t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
          from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

// The inks shared by several pictures.
namespace ink {
inline constexpr Colour white = rgb(0xFFFFFF);
inline constexpr Colour black = rgb(0x161616);
inline constexpr Colour red = rgb(0xD0121E);
inline constexpr Colour blue = rgb(0x1C3C9C);
inline constexpr Colour gold = rgb(0xF2B61E);
inline constexpr Colour skin = rgb(0xF9DDBA);
inline constexpr Colour cardBorder = rgb(0x5E5E5E);
// The screen blue around the card row, used for the corners outside a card's rounding.
inline constexpr Colour screenBlue = rgb(0x1E3FA8);
}  // namespace ink

}  // namespace assetgen
