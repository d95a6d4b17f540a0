#pragma once
#ifndef DRAWPOKER_LAYER_APP
#error "app/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <map>
#include <tuple>

#include "cards/CardCodes.h"
#include "platform/Bitmap.h"
#include "platform/Control.h"

// A playing card drawn as a player reads it at a glance: a white card with its rank and its
// suit symbol large, red for hearts and diamonds, black for spades and clubs. It paints like
// any graphic control: a new value marks it for the next paint of its form. Code 0 shows
// nothing; codes that are no playing card show a blank card.
class TSmallCard : public TGraphicControl {
 public:
  // Faces drawn once for each card and size, for a window that shows many small cards: a
  // paint then only copies pixels. Its faces stay valid as long as it lives.
  class Faces {
   public:
    const TBitmap& Face(cdCardDeck code, Size size);

   private:
    std::map<std::tuple<cdCardDeck, int, int>, TBitmap> drawn_;
  };

  explicit TSmallCard(TComponent& owner) : TGraphicControl(owner) {}

  cdCardDeck Value() const { return value_; }
  void SetValue(cdCardDeck code);
  // Paints from `faces` (kept as long as this paints) rather than drawing the face each time.
  void SetFaces(Faces* faces) { faces_ = faces; }

  void Paint(TCanvas& canvas) override;

 private:
  cdCardDeck value_ = 0;
  Faces* faces_ = nullptr;
};
