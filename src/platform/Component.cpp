/*
 * Looks up and removes owned components. SameName and NameBefore fold each byte with tolower in
 * the same way, so an order sorted by NameBefore agrees with lookup.
 */
#include "platform/Component.h"

#include <algorithm>
#include <cctype>

namespace {

unsigned char Folded(char c) { return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return Folded(x) == Folded(y); });
}

bool NameBefore(std::string_view a, std::string_view b) {
  return std::ranges::lexicographical_compare(a, b, [](char x, char y) { return Folded(x) < Folded(y); });
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  // An empty name finds nothing. Among duplicate names, the first one created is found, since the
  // search runs in creation order.
  if (name.empty()) return nullptr;
  const auto found = std::ranges::find_if(
      components_, [name](const auto& component) { return SameName(component->Name(), name); });
  return found == components_.end() ? nullptr : found->get();
}

void TComponent::DestroyComponents(const std::function<bool(const TComponent&)>& doomed) {
  std::erase_if(components_, [&doomed](const auto& component) { return doomed(*component); });
}
