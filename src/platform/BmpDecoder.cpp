#include "platform/BmpDecoder.h"

#include <SDL.h>

#include <cstdint>
#include <limits>
#include <memory>

// SDL's reader does the decoding; it needs no SDL_Init and no display.

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr std::int64_t kMaxSide = 1 << 15;
// Run-length coding can spread one byte over many pixels; more than this is not a picture.
constexpr std::int64_t kMaxPixelsPerCompressedByte = 256;

std::uint32_t ReadLE(std::span<const std::byte> bytes, std::size_t offset, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = size; i-- > 0;) value = value << 8 | std::to_integer<std::uint32_t>(bytes[offset + i]);
  return value;
}

struct Header {
  std::int64_t width = 0;
  std::int64_t height = 0;  // negative for top-down rows
  std::int64_t bitsPerPixel = 0;
  std::uint32_t compression = kUncompressed;
};

std::optional<Header> ReadHeader(std::span<const std::byte> bytes) {
  if (bytes.size() < kFileHeaderSize + kCoreHeaderSize) return std::nullopt;
  if (ReadLE(bytes, 0, 2) != 0x4D42) return std::nullopt;  // "BM"
  if (ReadLE(bytes, kFileHeaderSize, 4) == kCoreHeaderSize) {
    return Header{ReadLE(bytes, 18, 2), ReadLE(bytes, 20, 2), ReadLE(bytes, 24, 2), kUncompressed};
  }
  if (bytes.size() < kFileHeaderSize + 40) return std::nullopt;
  return Header{static_cast<std::int32_t>(ReadLE(bytes, 18, 4)),
                static_cast<std::int32_t>(ReadLE(bytes, 22, 4)), ReadLE(bytes, 28, 2),
                ReadLE(bytes, 30, 4)};
}

// SDL allocates and clears the whole surface before it reads a row, so a header that claims
// more pixels than the bytes can hold is refused before SDL sees it.
bool Plausible(const Header& header, std::size_t available) {
  const std::int64_t width = header.width;
  const std::int64_t height = header.height < 0 ? -header.height : header.height;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
  const auto bytes = static_cast<std::int64_t>(available);
  if (header.compression == kUncompressed || header.compression == kBitFields) {
    const std::int64_t rowBytes = (width * header.bitsPerPixel + 31) / 32 * 4;
    return rowBytes * height <= bytes;
  }
  return width * height <= bytes * kMaxPixelsPerCompressedByte;
}

// SDL converts the decoded picture straight into the pixels of a new surface. A palette maps
// to colours with a clear top byte; direct colours may bring alpha, which the layer has no use
// for.
std::optional<Surface> Convert(SDL_Surface& decoded) {
  Surface result = Surface::Unfilled(decoded.w, decoded.h);
  const SurfacePtr target(SDL_CreateRGBSurfaceWithFormatFrom(result.Pixels().data(), decoded.w, decoded.h, 32,
                                                             decoded.w * static_cast<int>(sizeof(TColor)),
                                                             SDL_PIXELFORMAT_XRGB8888),
                          SDL_FreeSurface);
  if (!target || SDL_SetSurfaceBlendMode(&decoded, SDL_BLENDMODE_NONE) != 0 ||
      SDL_BlitSurface(&decoded, nullptr, target.get(), nullptr) != 0)
    return std::nullopt;
  if (!SDL_ISPIXELFORMAT_INDEXED(decoded.format->format))
    for (TColor& pixel : result.Pixels()) pixel &= 0x00FFFFFF;
  return result;
}

}  // namespace

std::optional<Surface> DecodeBmp(std::span<const std::byte> bytes) {
  const std::optional<Header> header = ReadHeader(bytes);
  if (!header || !Plausible(*header, bytes.size())) return std::nullopt;
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) return std::nullopt;
  const SurfacePtr loaded(SDL_LoadBMP_RW(stream, 1), SDL_FreeSurface);
  if (!loaded) return std::nullopt;
  return Convert(*loaded);
}
