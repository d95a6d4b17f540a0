#pragma once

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

}  // namespace layout
