#pragma once

#include <cstdint>
#include <vector>

#include "Quantizer.hpp"

namespace assetgen {

// The 40-byte information header or the old 12-byte core header (3-byte palette entries).
enum class BmpHeader { Info, Core };

// An uncompressed bottom-up palette BMP of 4 or 8 bits a pixel.
std::vector<std::uint8_t> encodeBmp(const IndexedImage& image, int bitsPerPixel, BmpHeader header);

}  // namespace assetgen
