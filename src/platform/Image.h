#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include "platform/Bitmap.h"
#include "platform/Control.h"

// A picture on the form: drawn unscaled at the top-left, or stretched over the bounds.
// An image without a picture paints nothing and still takes clicks: an invisible hot spot.
class TImage : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;

  const TBitmap& Picture() const { return picture_; }
  void SetPicture(TBitmap picture);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);

  void Paint(TCanvas& canvas) override;

 private:
  TBitmap picture_;
  bool stretch_ = false;
};
