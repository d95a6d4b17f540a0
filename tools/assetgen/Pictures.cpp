/*
 * Renders each picture and icon and writes it through Output: palette BMPs for the pictures, PNGs
 * for each icon size, and one ARGB BMP for the window icon.
 */
#include "Pictures.hpp"

#include <string>

#include "Background.hpp"
#include "BmpWriter.hpp"
#include "Icon.hpp"
#include "PngWriter.hpp"
#include "SmallPictures.hpp"

namespace assetgen {

void writePictures(const Output& output, const Font& font) {
  output.bitmap("pictures/BACKGROUND.bmp", backgroundPicture(), 8);
  output.bitmap("pictures/IMAGE3.bmp", dealPicture(font), 8);
  output.bitmap("pictures/IMAGE4.bmp", cashOutPicture(), 8);
  output.bitmap("pictures/CLEARBUTTON.bmp", clearButtonPicture(), 8);
  // The sound button is quantized to 16 colours; the other pictures get 256.
  output.bitmap("pictures/SOUNDBUTTON.bmp", soundButtonGlyph(), 4);
  for (const int size : appIconSizes)
    output.write("icon/drawpoker-" + std::to_string(size) + ".png", encodePng(appIcon(font, size)));
  output.write("icon/drawpoker.bmp", encodeArgbBmp(appIcon(font, windowIconSize)));
}

}  // namespace assetgen
