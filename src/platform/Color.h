#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <cstdint>

// A colour as 0x00RRGGBB, the pixel format of every surface of the layer.
using TColor = std::uint32_t;

constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return TColor{r} << 16 | TColor{g} << 8 | TColor{b};
}
constexpr std::uint8_t RedOf(TColor c) { return static_cast<std::uint8_t>(c >> 16); }
constexpr std::uint8_t GreenOf(TColor c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint8_t BlueOf(TColor c) { return static_cast<std::uint8_t>(c); }

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clAqua = RGB(0, 255, 255);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clNavy = RGB(0, 0, 128);
constexpr TColor clGray = RGB(128, 128, 128);

// The classic desktop scheme that buttons, scroll bars and the message box are drawn in.
constexpr TColor clBtnFace = RGB(212, 208, 200);
constexpr TColor clBtnText = RGB(0, 0, 0);
constexpr TColor clBtnHighlight = RGB(255, 255, 255);
constexpr TColor cl3DLight = RGB(212, 208, 200);
constexpr TColor clBtnShadow = RGB(128, 128, 128);
constexpr TColor cl3DDkShadow = RGB(64, 64, 64);
constexpr TColor clGrayText = RGB(128, 128, 128);
constexpr TColor clScrollBar = RGB(236, 233, 216);
