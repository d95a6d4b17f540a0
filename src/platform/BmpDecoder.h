#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "platform/Surface.h"

// Decodes a Windows bitmap file (.bmp) held in memory: the 40-byte information header or the
// 12-byte core header, palettes of 2, 16 or 256 colours, 24 and 32 bits, bottom-up or
// top-down rows. Nothing for bytes that are not such a picture, whatever they hold.
std::optional<Surface> DecodeBmp(std::span<const std::byte> bytes);
