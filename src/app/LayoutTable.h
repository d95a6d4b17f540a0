#pragma once
#ifndef DRAWPOKER_LAYER_APP
#error "app/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "cards/CardCodes.h"
#include "app/CardDeck.h"
#include "app/SmallCard.h"
#include "platform/BitBtn.h"
#include "platform/Bitmap.h"
#include "platform/Button.h"
#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"

// A window's layout as data, and the one builder that makes a form's components from it.
namespace layout {

enum class Kind { Image, Label, Shape, CardDeck, SmallCard, Button, BitBtn };
enum class TextAlign { Left, Right, Center };

struct FontStyle {
  std::string_view name = "System";  // the form's font
  int height = 7;
  bool bold = false;
  TColor color = clBlack;
};

// One component of a window of class `Form`, whose member function its click runs.
template <class Form>
struct ComponentEntryOf {
  Kind kind = Kind::Label;
  std::string_view name;
  Rect bounds;
  std::string_view caption;
  FontStyle font;
  bool visible = true;
  bool enabled = true;
  void (Form::*onClick)(TComponent& sender) = nullptr;
  // Labels: a transparent label paints only its text; an opaque one fills with `color`.
  // Shapes: the fill.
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

inline TFont ToFont(const FontStyle& style) { return {std::string(style.name), style.height, style.bold, style.color}; }

// The parts of building that do not depend on the form.
namespace build {

inline TAlignment ToAlignment(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return TAlignment::LeftJustify;
    case TextAlign::Right: return TAlignment::RightJustify;
    case TextAlign::Center: return TAlignment::Center;
  }
  return TAlignment::LeftJustify;
}

// Sized to its text once everything is set, from the layout's bounds, as when loaded. The
// alignment comes first: it decides which edge stays put when the label sizes itself.
template <class Entry>
void SetUpLabel(TLabel& label, const Entry& entry) {
  label.SetAutoSize(false);
  label.SetAlignment(ToAlignment(entry.alignment));
  label.SetWordWrap(entry.wordWrap);
  label.SetTransparent(entry.transparent);
  label.SetColor(entry.color);
  label.SetFont(ToFont(entry.font));
  label.SetCaption(entry.caption);
  label.SetBounds(entry.bounds);
  label.SetAutoSize(true);
}

template <class Entry>
void SetUpImage(TImage& image, const Entry& entry) {
  if (!entry.picture.empty()) image.SetPicture(LoadBitmapResource(entry.picture));
  image.SetStretch(entry.stretch);
  if (entry.clientAligned) image.SetAlign(TAlign::Client);
}

template <class Entry>
void SetUpButton(TButton& button, const Entry& entry) {
  button.SetCaption(std::string(entry.caption));
  button.SetFont(ToFont(entry.font));
  button.SetTabOrder(entry.tabOrder);
  button.SetTabStop(entry.tabStop);
  button.SetDefault(entry.isDefault);
}

// Creates one component of the layout, owned by the form.
template <class Form>
TControl& CreateComponent(Form& form, const ComponentEntryOf<Form>& entry) {
  const std::string name(entry.name);
  switch (entry.kind) {
    case Kind::Image: {
      auto& image = form.template Add<TImage>(name);
      SetUpImage(image, entry);
      return image;
    }
    case Kind::Label: {
      auto& label = form.template Add<TLabel>(name);
      SetUpLabel(label, entry);
      return label;
    }
    case Kind::Shape: {
      auto& shape = form.template Add<TShape>(name);
      shape.SetBrush({entry.color, TBrushStyle::Solid});
      shape.SetPen({clBlack, TPenStyle::Solid});
      return shape;
    }
    case Kind::CardDeck: {
      auto& card = form.template Add<TCardDeck>(name);
      card.SetStretch(entry.stretch);
      card.SetValue(entry.value);
      return card;
    }
    case Kind::SmallCard: return form.template Add<TSmallCard>(name);
    case Kind::Button: {
      auto& button = form.template Add<TButton>(name);
      SetUpButton(button, entry);
      return button;
    }
    case Kind::BitBtn: {
      auto& button = form.template Add<TBitBtn>(name);
      SetUpButton(button, entry);
      if (!entry.picture.empty()) button.SetGlyph(LoadBitmapResource(entry.picture));
      return button;
    }
  }
  throw std::logic_error("unknown component kind");
}

}  // namespace build

// Creates every component of the table on the form, in order, and binds its click.
template <class Form>
void BuildComponents(Form& form, std::span<const ComponentEntryOf<Form>> entries) {
  for (const ComponentEntryOf<Form>& entry : entries) {
    TControl& control = build::CreateComponent(form, entry);
    // Labels size themselves to their text; everything else keeps the layout's bounds.
    if (entry.kind != Kind::Label) control.SetBounds(entry.bounds);
    control.SetVisible(entry.visible);
    control.SetEnabled(entry.enabled);
    if (entry.onClick != nullptr) {
      control.onClick = [&form, handler = entry.onClick](TComponent& sender) { (form.*handler)(sender); };
    }
  }
}

// The handles a form keeps to the controls it changes are resolved here, once, when the form
// is made from its table: a name missing from the table, or a component of another kind,
// fails there with a message rather than on the player's first click.

// The component of `form` named `name`, which must be a T.
template <class T>
T& Resolve(const TComponent& form, std::string_view name) {
  T* found = form.template Find<T>(name);
  if (found == nullptr) {
    throw std::logic_error("the layout table has no component " + std::string(name) +
                           " of the kind its form keeps");
  }
  return *found;
}

// The components of `form` with these names, in order, each of which must be a T.
template <class T, std::size_t N>
std::array<std::reference_wrapper<T>, N> ResolveAll(const TComponent& form,
                                                    const std::array<std::string_view, N>& names) {
  return [&]<std::size_t... at>(std::index_sequence<at...>) {
    return std::array<std::reference_wrapper<T>, N>{Resolve<T>(form, names[at])...};
  }(std::make_index_sequence<N>());
}

}  // namespace layout
