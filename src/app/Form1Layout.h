#pragma once

#include <span>
#include <string_view>

#include "cards/CardCodes.h"
#include "platform/Color.h"
#include "platform/Geometry.h"

class TComponent;
class TForm1;

// The main window's layout as data: every component in creation order, with what it shows
// and which handler its click runs. TForm1 builds itself from this table.
namespace layout {

inline constexpr Size kClientSize{813, 607};
inline constexpr TColor kColor = clBlack;
inline constexpr std::string_view kCaption =
    "www.brenvale.example - www.gearwick.example - www.orvesk.example - www.zorvane.example";
inline constexpr std::string_view kApplicationTitle = "http://www.brenvale.example/";

enum class Kind { Image, Label, Shape, CardDeck, Button, BitBtn };
enum class TextAlign { Left, Right, Center };

struct FontStyle {
  std::string_view name = "System";  // the form's font
  int height = 7;
  bool bold = false;
  TColor color = clBlack;
};

using Handler = void (TForm1::*)(TComponent& sender);

struct ComponentEntry {
  Kind kind = Kind::Label;
  std::string_view name;
  Rect bounds;
  std::string_view caption;
  FontStyle font;
  bool visible = true;
  bool enabled = true;
  Handler onClick = nullptr;
  // Labels: a transparent label paints only its text; an opaque one fills with `color`.
  bool transparent = true;
  TColor color = clBlack;
  TextAlign alignment = TextAlign::Left;
  bool wordWrap = false;
  // Images and bitmap buttons: a picture resource; images may stretch or fill the client area.
  std::string_view picture;
  bool stretch = false;
  bool clientAligned = false;
  // Buttons.
  int tabOrder = 0;
  bool tabStop = true;
  bool isDefault = false;
  // Card controls.
  cdCardDeck value = 1;
};

// Every component of the window, in creation order.
std::span<const ComponentEntry> Components();

inline constexpr int kTimerInterval = 200;

}  // namespace layout
