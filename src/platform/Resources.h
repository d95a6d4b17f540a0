#pragma once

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

// The program's resources. The layer only declares the table: each executable that loads
// resources defines it, normally in the source that drawpoker_add_resources generates
// (cmake/Resources.cmake), so the layer depends on no program's files.
extern const ResourceTable kResources;

// The bytes of the resource of that name, compared without regard to case; nothing when the
// program has no such resource.
std::optional<std::span<const std::byte>> FindResource(std::string_view name);
