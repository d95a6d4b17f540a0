#pragma once

#include <cstdint>
#include <vector>

#include "Canvas.hpp"
#include "Quantizer.hpp"

namespace assetgen {

// The 40-byte information header or the old 12-byte core header (3-byte palette entries).
enum class BmpHeader { Info, Core };

// An uncompressed bottom-up palette BMP of 4 or 8 bits a pixel.
std::vector<std::uint8_t> encodeBmp(const IndexedImage& image, int bitsPerPixel, BmpHeader header);

// An uncompressed bottom-up BMP of 32 bits a pixel with its alpha channel (a version 4 header
// with bit masks), which SDL reads with the alpha: for the window's icon.
std::vector<std::uint8_t> encodeArgbBmp(const Canvas& canvas);

}  // namespace assetgen
