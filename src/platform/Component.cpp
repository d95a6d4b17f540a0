#include "platform/Component.h"

#include <algorithm>
#include <cctype>

bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  const auto found = std::ranges::find_if(
      components_, [name](const auto& component) { return SameName(component->Name(), name); });
  return found == components_.end() ? nullptr : found->get();
}
