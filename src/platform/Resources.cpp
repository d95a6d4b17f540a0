/*
 * Finds a resource by scanning the whole table for the first entry whose name SameName matches.
 */
#include "platform/Resources.h"

#include <algorithm>

#include "platform/Component.h"

std::optional<std::span<const std::byte>> FindResource(std::string_view name) {
  const auto found = std::ranges::find_if(
      kResources, [name](const ResourceEntry& entry) { return SameName(entry.name, name); });
  if (found == kResources.end()) return std::nullopt;
  // Reinterprets the entry's unsigned-char bytes as std::byte.
  return std::as_bytes(found->bytes);
}
