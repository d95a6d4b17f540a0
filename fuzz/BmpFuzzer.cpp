// Feeds arbitrary bytes to the BMP readers, the paths every picture of the program takes: the
// decoder, and the in-place reader of 8-bit pictures checked against it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/Bitmap.h"
#include "platform/BmpDecoder.h"

namespace {

constexpr int kMaxSide = 1 << 15;  // the decoder refuses longer sides

bool WellFormed(const Surface& picture) {
  return !picture.Empty() && picture.width <= kMaxSide && picture.height <= kMaxSide &&
         !picture.IsView() && picture.Pixels().data() != nullptr;
}

}  // namespace

// The decoder gives a well-formed picture or nothing; where the in-place reader gives a
// picture, the decoder gives the same colours.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto bytes = std::as_bytes(std::span(data, size));
  const std::optional<Surface> picture = DecodeBmp(bytes);
  if (picture && !WellFormed(*picture)) __builtin_trap();
  if (const std::optional<IndexedPixels> inPlace = ReadIndexedBmp(bytes)) {
    if (!picture || TBitmap(*inPlace).ToSurface() != *picture) __builtin_trap();
  }
  return 0;
}
