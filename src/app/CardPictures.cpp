/*
 * Caches one bitmap per card and size: a miss loads the card's resource, stretches it onto a new
 * surface and stores the result.
 */
#include "app/CardPictures.h"

#include <utility>

#include "platform/Canvas.h"

const TBitmap& CardPictures::Scaled(cdCardDeck code, Size size) {
  const auto key = std::make_tuple(code, size.width, size.height);
  if (const auto found = scaled_.find(key); found != scaled_.end()) return found->second;
  const TBitmap picture = LoadBitmapResource(CardResourceName(code));
  TBitmap scaled;
  // An empty result is cached too, so the load is not repeated.
  if (!picture.Empty()) {
    Surface pixels = Surface::Unfilled(size.width, size.height);
    TCanvas canvas(pixels, {0, 0}, pixels.Bounds());
    canvas.StretchDraw(pixels.Bounds(), picture);
    scaled = TBitmap(std::move(pixels));
  }
  return scaled_.emplace(key, std::move(scaled)).first->second;
}
