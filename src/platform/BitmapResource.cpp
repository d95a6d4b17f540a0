// Apart from TBitmap: only programs that load pictures by name link this.
#include "platform/Bitmap.h"
#include "platform/BmpDecoder.h"
#include "platform/Resources.h"

// An uncompressed 8-bit picture, as all of ours are, is read where it lies; any other is
// decoded into pixels of its own.
TBitmap LoadBitmapResource(std::string_view name) {
  const auto bytes = FindResource(name);
  if (!bytes) return {};
  if (const std::optional<IndexedPixels> inPlace = ReadIndexedBmp(*bytes)) return TBitmap(*inPlace);
  std::optional<Surface> pixels = DecodeBmp(*bytes);
  return pixels ? TBitmap(std::move(*pixels)) : TBitmap();
}
