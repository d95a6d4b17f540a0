#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <optional>
#include <string>

#include "platform/Font.h"
#include "platform/WinControl.h"

// A push button with the classic raised look.
//
// Mouse: the left button pressed over it shows it pressed; while the button is held, moving
// out shows it released and moving back shows it pressed again; releasing over it is a
// click. Both presses of a double click are clicks. Keys: Space and Enter press the focused
// button; the letter after "&" in the caption presses it from anywhere on the form.
//
// Look: a black outer frame while it is the default or the focused button, a dotted focus
// rectangle while focused, sunken with the caption one pixel down-right while pressed. The
// caption is always drawn in clBtnText, whatever colour its font has.
class TButton : public TWinControl {
 public:
  explicit TButton(TComponent& owner);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  // The button's own font once set, else the form's.
  const TFont& Font() const;
  void SetFont(const TFont& font);
  bool Default() const { return default_; }
  void SetDefault(bool isDefault);
  // True while it is shown pressed.
  bool Down() const { return down_; }

  bool IsDefault() const override { return default_; }
  bool IsAccelerator(char letter) const override;
  bool HandleKey(Key key, KeyModifiers modifiers) override;
  void HandleMouse(const MouseInput& input) override;
  void Paint(TCanvas& canvas) override;

 protected:
  // Draws what lies on the face; `face` is already shifted while the button is pressed.
  virtual void PaintFace(TCanvas& canvas, const Rect& face);
  // The caption's size in the button font.
  Size CaptionExtent(TCanvas& canvas) const;
  // Draws the caption with its accelerator underlined, embossed grey when disabled.
  void DrawCaption(TCanvas& canvas, Point topLeft) const;

 private:
  void SetDown(bool down);

  std::string caption_;
  std::optional<TFont> font_;
  bool default_ = false;
  bool down_ = false;
};
