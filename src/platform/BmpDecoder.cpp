#include "platform/BmpDecoder.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>

// SDL's reader does the decoding; it needs no SDL_Init and no display.

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::size_t kPaletteEntrySize = 4;  // blue, green, red, unused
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
  std::uint32_t size = kCoreHeaderSize;  // of the information header
  std::uint32_t pixelsOffset = 0;        // from the start of the file
  std::uint32_t coloursUsed = 0;         // 0: as many as the bits per pixel can index
};

std::optional<Header> ReadHeader(std::span<const std::byte> bytes) {
  if (bytes.size() < kFileHeaderSize + kCoreHeaderSize) return std::nullopt;
  if (ReadLE(bytes, 0, 2) != 0x4D42) return std::nullopt;  // "BM"
  const std::uint32_t pixelsOffset = ReadLE(bytes, 10, 4);
  const std::uint32_t size = ReadLE(bytes, kFileHeaderSize, 4);
  if (size == kCoreHeaderSize) {
    return Header{ReadLE(bytes, 18, 2), ReadLE(bytes, 20, 2), ReadLE(bytes, 24, 2), kUncompressed, size,
                  pixelsOffset, 0};
  }
  if (bytes.size() < kFileHeaderSize + kInfoHeaderSize) return std::nullopt;
  return Header{static_cast<std::int32_t>(ReadLE(bytes, 18, 4)),
                static_cast<std::int32_t>(ReadLE(bytes, 22, 4)),
                ReadLE(bytes, 28, 2),
                ReadLE(bytes, 30, 4),
                size,
                pixelsOffset,
                ReadLE(bytes, 46, 4)};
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

// The palette of an 8-bit picture with the 40-byte header, when every pixel has a colour in it.
std::optional<std::array<TColor, 256>> ReadPalette(std::span<const std::byte> bytes, const Header& header,
                                                   const IndexedPixels& rows) {
  const std::size_t colours = header.coloursUsed == 0 ? 256 : header.coloursUsed;
  const std::size_t start = kFileHeaderSize + kInfoHeaderSize;
  if (colours > 256 || start + colours * kPaletteEntrySize > header.pixelsOffset) return std::nullopt;
  std::array<TColor, 256> palette{};
  for (std::size_t i = 0; i < colours; ++i) {
    const std::size_t entry = start + i * kPaletteEntrySize;
    const auto channel = [&](std::size_t offset) { return std::to_integer<std::uint8_t>(bytes[entry + offset]); };
    palette[i] = RGB(channel(2), channel(1), channel(0));
  }
  if (colours < 256) {
    for (int y = 0; y < rows.height; ++y) {
      const std::uint8_t* row = rows.Row(y);
      if (std::any_of(row, row + rows.width, [colours](std::uint8_t index) { return index >= colours; }))
        return std::nullopt;
    }
  }
  return palette;
}

}  // namespace

std::optional<IndexedPixels> ReadIndexedBmp(std::span<const std::byte> bytes) {
  const std::optional<Header> header = ReadHeader(bytes);
  if (!header || header->size != kInfoHeaderSize || header->bitsPerPixel != 8 ||
      header->compression != kUncompressed || !Plausible(*header, bytes.size()))
    return std::nullopt;
  const std::int64_t height = header->height < 0 ? -header->height : header->height;
  const std::int64_t rowBytes = (header->width + 3) / 4 * 4;
  if (header->pixelsOffset + rowBytes * height > static_cast<std::int64_t>(bytes.size())) return std::nullopt;

  IndexedPixels rows;
  rows.width = static_cast<int>(header->width);
  rows.height = static_cast<int>(height);
  const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.data()) + header->pixelsOffset;
  const bool bottomUp = header->height > 0;
  rows.topRow = bottomUp ? first + rowBytes * (height - 1) : first;
  rows.stride = bottomUp ? -rowBytes : rowBytes;
  const auto palette = ReadPalette(bytes, *header, rows);
  if (!palette) return std::nullopt;
  rows.palette = *palette;
  return rows;
}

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
