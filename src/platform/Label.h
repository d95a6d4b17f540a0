#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/Control.h"
#include "platform/Font.h"
#include "platform/Text.h"

enum class TAlignment { LeftJustify, RightJustify, Center };

// A caption painted on the form, at the top of its bounds.
//
// Until it is given a font or a colour of its own it uses the form's. Opaque labels fill
// their bounds with their colour first; transparent ones paint only their text.
//
// AutoSize (on by default) fits the bounds to the text whenever the caption, the font or
// the word wrap changes, and when AutoSize is switched on; bounds given by SetBounds are
// kept as given, so a layout that sets the caption first and the bounds last keeps its
// stored bounds until the text changes at run time. Fitting keeps the left edge (the right
// edge when right-justified): without word wrap the width becomes the text width and the
// height one line; with word wrap the text breaks at the width the label has, then the width
// becomes the widest line's and the height takes every line.
// An empty caption is measured as one space, so the label keeps one line's height.
class TLabel : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);

  const TFont& Font() const;
  void SetFont(const TFont& font);
  TColor Color() const;
  void SetColor(TColor color);

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap);
  // "&" marks an accelerator letter, drawn underlined, as on buttons; "&&" shows "&".
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool show);

  void Paint(TCanvas& canvas) override;

 private:
  Ampersands AmpersandMode() const;
  std::vector<std::string_view> Lines() const;
  void AdjustBounds();

  std::string caption_;
  std::optional<TFont> font_;    // none: the form's
  std::optional<TColor> color_;  // none: the form's
  bool transparent_ = false;
  bool autoSize_ = true;
  TAlignment alignment_ = TAlignment::LeftJustify;
  bool wordWrap_ = false;
  bool showAccelChar_ = true;
};
