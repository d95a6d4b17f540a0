/*
 * Draws the classic 3-D edges onto a TCanvas; DrawRaisedFace stacks two DrawEdge frames, the
 * second one pixel further in through Inset, then fills what is left with clBtnFace.
 */
#include "platform/Edges.h"

void DrawEdge(TCanvas& canvas, const Rect& area, TColor topLeft, TColor bottomRight) {
  if (area.Empty()) return;
  // The top and left lines stop one pixel short, so for a 4-pixel-wide area the top line covers 3
  // pixels and the corner goes to `bottomRight`.
  canvas.HorizontalLine(area.left, area.top, area.width - 1, topLeft);
  canvas.VerticalLine(area.left, area.top, area.height - 1, topLeft);
  canvas.HorizontalLine(area.left, area.Bottom() - 1, area.width, bottomRight);
  canvas.VerticalLine(area.Right() - 1, area.top, area.height, bottomRight);
}

Rect DrawRaisedFace(TCanvas& canvas, const Rect& area) {
  DrawEdge(canvas, area, clBtnHighlight, cl3DDkShadow);
  DrawEdge(canvas, Inset(area, 1), cl3DLight, clBtnShadow);
  // The two edges take two pixels per side: a 20 by 10 area leaves a 16 by 6 face.
  const Rect face = Inset(area, 2);
  canvas.brush.color = clBtnFace;
  canvas.FillRect(face);
  return face;
}

void DrawFocusRect(TCanvas& canvas, const Rect& area) {
  for (int x = area.left; x < area.Right(); ++x) {
    for (int y = area.top; y < area.Bottom(); ++y) {
      const bool onBorder = x == area.left || x == area.Right() - 1 || y == area.top || y == area.Bottom() - 1;
      // Alternating on (x + y), so the dots of adjacent sides line up around the corners.
      if (onBorder && (x + y) % 2 == 0) canvas.SetPixel(x, y, clBtnText);
    }
  }
}

Rect Inset(const Rect& area, int by) {
  return {area.left + by, area.top + by, area.width - 2 * by, area.height - 2 * by};
}
