#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Geometry.h"

// The classic 3-D edges that buttons and scroll bars are drawn with.

// A one-pixel frame just inside `area`: `topLeft` on the top and left sides, `bottomRight`
// on the bottom and right sides.
void DrawEdge(TCanvas& canvas, const Rect& area, TColor topLeft, TColor bottomRight);

// A raised face filling `area`: a white and a light edge top-left, a dark and a grey edge
// bottom-right, clBtnFace inside. Returns the face inside the edges.
Rect DrawRaisedFace(TCanvas& canvas, const Rect& area);

// A dotted rectangle just inside `area`, every other pixel, as focus is shown.
void DrawFocusRect(TCanvas& canvas, const Rect& area);

// Shrinks `area` by `by` pixels on every side.
Rect Inset(const Rect& area, int by);
