#pragma once

#include <map>
#include <tuple>

#include "cards/CardCodes.h"
#include "platform/Bitmap.h"
#include "platform/Geometry.h"

// Card pictures for a window that shows many small cards: each is decoded from the program's
// resources and scaled the first time it is asked for at a size, and kept from then on, so
// that a paint only copies pixels.
class CardPictures {
 public:
  // The card's picture scaled to `size`, each pixel the nearest one of the picture as
  // TCanvas::StretchDraw takes it; empty when the program has no picture of that card. The
  // reference stays valid as long as this object.
  const TBitmap& Scaled(cdCardDeck code, Size size);

 private:
  std::map<std::tuple<cdCardDeck, int, int>, TBitmap> scaled_;
};
