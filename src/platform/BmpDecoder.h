#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <cstddef>
#include <optional>
#include <span>

#include "platform/IndexedPixels.h"
#include "platform/Surface.h"

// Decodes a Windows bitmap file (.bmp) held in memory: the 40-byte information header or the
// 12-byte core header, palettes of 2, 16 or 256 colours, 24 and 32 bits, bottom-up or
// top-down rows. Nothing for bytes that are not such a picture, whatever they hold.
std::optional<Surface> DecodeBmp(std::span<const std::byte> bytes);

// The rows and palette of an uncompressed 8-bit bitmap file with the 40-byte header, read in
// place: the result points into `bytes`, which must outlive it. Nothing for any other file,
// including one DecodeBmp would refuse; where this gives a picture, DecodeBmp gives the same
// colours.
std::optional<IndexedPixels> ReadIndexedBmp(std::span<const std::byte> bytes);
