#pragma once
#ifndef DRAWPOKER_LAYER_APP
#error "app/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/LayoutTable.h"

class TForm1;

// The main window's layout as data: every component in creation order, with what it shows
// and which handler its click runs. TForm1 builds itself from this table.
namespace layout {

inline constexpr Size kClientSize{813, 607};
inline constexpr TColor kColor = clBlack;
inline constexpr std::string_view kCaption =
    "www.brenvale.example - www.gearwick.example - www.orvesk.example - www.zorvane.example";
inline constexpr std::string_view kApplicationTitle = "http://www.brenvale.example/";

using ComponentEntry = ComponentEntryOf<TForm1>;

// Every component of the window, in creation order.
std::span<const ComponentEntry> Components();

// When the system lacks a face the window's text is drawn in, a line saying which and what to
// install: without it the credits, the pay table and the prompt would be missing.
std::optional<std::string> MissingFace();

inline constexpr int kTimerInterval = 200;

// The names of the components TForm1 changes while the game runs, shared by the table that
// makes them and the form that keeps handles to them. Position n of the cards is index n - 1.
namespace name {
inline constexpr std::array<std::string_view, 5> kCards{"CardDeck1", "CardDeck2", "CardDeck3", "CardDeck4",
                                                        "CardDeck5"};
inline constexpr std::array<std::string_view, 5> kHolds{"Hold1", "Hold2", "Hold3", "Hold4", "Hold5"};
inline constexpr std::string_view kCredits = "Pot";
inline constexpr std::string_view kPrompt = "HoldOrDraw";
inline constexpr std::string_view kDealOrDraw = "DealOrDraw";
// Made in code rather than by the table: a timer has no place on the screen.
inline constexpr std::string_view kTimer = "Timer1";
}  // namespace name

}  // namespace layout
