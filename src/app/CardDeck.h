#pragma once
#ifndef DRAWPOKER_LAYER_APP
#error "app/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include "cards/CardCodes.h"
#include "platform/Control.h"

// Shows one card picture, chosen by its card code. It holds nothing but the code and the
// stretch flag: the picture is loaded from the program's resources for each paint.
class TCardDeck : public TGraphicControl {
 public:
  static constexpr int kDefaultWidth = 71;
  static constexpr int kDefaultHeight = 96;

  explicit TCardDeck(TComponent& owner);

  cdCardDeck Value() const { return value_; }
  // Shows another card at once: it is on the screen, with every other pending change of the
  // window, before this returns. Setting the code it shows does nothing.
  void SetValue(cdCardDeck code);

  bool Stretch() const { return stretch_; }
  // Turning stretching off brings the control back to the pictures' small size.
  void SetStretch(bool stretch);

  void Paint(TCanvas& canvas) override;

 private:
  void PaintWithRoundedCorners(TCanvas& canvas, const TBitmap& picture);

  cdCardDeck value_ = 0;
  bool stretch_ = false;
};
