// Feeds arbitrary bytes to the BMP decoder, the one path every picture of the program takes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/BmpDecoder.h"

namespace {

constexpr int kMaxSide = 1 << 15;  // the decoder refuses longer sides

bool WellFormed(const Surface& picture) {
  return !picture.Empty() && picture.width <= kMaxSide && picture.height <= kMaxSide &&
         !picture.IsView() && picture.Pixels().data() != nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<Surface> picture = DecodeBmp(std::as_bytes(std::span(data, size)));
  if (picture && !WellFormed(*picture)) __builtin_trap();
  return 0;
}
