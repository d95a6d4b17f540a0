#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

// Files compiled into the program (the card pictures, the background...), found by name.
struct ResourceEntry {
  std::string_view name;  // the file name without extension, in upper case
  std::span<const unsigned char> bytes;
};
using ResourceTable = std::span<const ResourceEntry>;

// The program's resources: the table that drawpoker_add_resources (cmake/Resources.cmake)
// generates for an executable, so the layer depends on no program's files. A program that
// carries none links the layer's own empty table, which is weak: the generated one replaces it.
extern const ResourceTable kResources;

// The bytes of the resource of that name, compared without regard to case; nothing when the
// program has no such resource.
std::optional<std::span<const std::byte>> FindResource(std::string_view name);
