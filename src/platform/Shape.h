#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include "platform/Canvas.h"
#include "platform/Control.h"

// A rectangle over the control's bounds: filled with the brush, outlined one pixel wide
// with the pen, each unless its style is clear.
class TShape : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;

  const TBrush& Brush() const { return brush_; }
  void SetBrush(const TBrush& brush);
  const TPen& Pen() const { return pen_; }
  void SetPen(const TPen& pen);

  void Paint(TCanvas& canvas) override;

 private:
  TBrush brush_;
  TPen pen_;
};
