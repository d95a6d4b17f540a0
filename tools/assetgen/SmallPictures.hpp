#pragma once

#include "Canvas.hpp"
#include "Font.hpp"

namespace assetgen {

// The pictures of the hidden images and of the sound button.
Canvas dealPicture(const Font& font);  // 104 x 63
Canvas cashOutPicture();               // 36 x 43
Canvas clearButtonPicture();           // 24 x 24
Canvas soundButtonGlyph();             // 32 x 16: speaker on, then speaker off

}  // namespace assetgen
