#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A caption with "&" marking its accelerator: "&Deal" shows "Deal" with the D underlined and
// is pressed by the key D; "&&" shows one literal "&".
struct AcceleratorText {
  std::string text;                      // what is shown, without the markers
  std::optional<std::size_t> underlined;  // index in `text` of the accelerator letter
};

AcceleratorText ParseAccelerator(std::string_view caption);

// The accelerator letter of `caption` in lower case, if it has one.
std::optional<char> AcceleratorOf(std::string_view caption);
