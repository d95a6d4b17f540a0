#include "platform/Bitmap.h"

#include "platform/BmpDecoder.h"
#include "platform/Resources.h"

TBitmap LoadBitmapResource(std::string_view name) {
  const auto bytes = FindResource(name);
  if (!bytes) return {};
  std::optional<Surface> pixels = DecodeBmp(*bytes);
  return pixels ? TBitmap(std::move(*pixels)) : TBitmap();
}
