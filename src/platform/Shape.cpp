/*
 * Paints a rectangle over the control's whole bounds with the stored brush and pen; setting either
 * one calls Invalidate to repaint.
 */
#include "platform/Shape.h"

void TShape::SetBrush(const TBrush& brush) {
  brush_ = brush;
  Invalidate();
}

void TShape::SetPen(const TPen& pen) {
  pen_ = pen;
  Invalidate();
}

void TShape::Paint(TCanvas& canvas) {
  canvas.brush = brush_;
  canvas.pen = pen_;
  canvas.Rectangle({0, 0, Width(), Height()});
}
