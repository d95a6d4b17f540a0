#pragma once
#ifndef DRAWPOKER_LAYER_APP
#error "app/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <string_view>

class Backend;

// How the launched program's window is to be shown, 0..12; other values show it by default.
using ShowMode = int;

// The desktop's show command for a mode.
int ShowCommandOf(ShowMode mode);

// Asks the desktop to open an address. A launch that fails, in whatever way, is silent and
// leaves the game running: ending it would throw away the player's credits.
void OpenLink(Backend& backend, std::string_view target, ShowMode mode);

// The addresses the window's links open.
namespace address {
inline constexpr std::string_view kNewsPage = "http://www.defense.gov/News/";
inline constexpr std::string_view kMakerHome = "http://www.brenvale.example/";
inline constexpr std::string_view kSecondSite = "http://www.gearwick.example/";
inline constexpr std::string_view kMail = "mailto:orvesk@brenvale.example";
inline constexpr ShowMode kShowNormal = 12;
}  // namespace address
