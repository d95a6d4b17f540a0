#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Geometry.hpp"

namespace assetgen {

// A scalable font face whose glyph outlines become paths (no hinting, so output is stable).
class Font {
 public:
  // The first of the fontconfig patterns whose family is installed; throws if none is.
  static Font find(const std::vector<std::string>& patterns);
  ~Font();
  Font(Font&&) noexcept;
  Font& operator=(Font&&) noexcept;

  // The outline of `text` with its baseline starting at the origin; `capHeight` is the
  // height of a capital letter in output units.
  Path text(std::string_view text, double capHeight) const;
  const std::string& file() const;

 private:
  struct Face;
  explicit Font(std::unique_ptr<Face> face);
  std::unique_ptr<Face> face_;
  double capUnits_ = 0.0;
};

// Text from Font::text moved so its baseline is at `baselineY` and its ink is centred on
// `centreX`; `widthFactor` narrows it (as the "10" of a card index).
Path centreText(const Path& text, double centreX, double baselineY, double widthFactor = 1.0);

}  // namespace assetgen
