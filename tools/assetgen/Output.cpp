/*
 * Writes bytes to files below the output root, creating folders as needed, and turns canvases into
 * palette BMPs.
 */
#include "Output.hpp"

#include <fstream>
#include <stdexcept>

#include "Quantizer.hpp"

namespace assetgen {

void Output::write(const std::filesystem::path& relative, const std::vector<std::uint8_t>& bytes) const {
  const std::filesystem::path target = root_ / relative;
  std::filesystem::create_directories(target.parent_path());
  std::ofstream file(target, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The stream is checked after the write, so a failure to open and a failure to write both throw
  // with the full path.
  if (!file) throw std::runtime_error("cannot write " + target.string());
}

void Output::bitmap(const std::filesystem::path& relative, const Canvas& canvas, int bitsPerPixel,
                    BmpHeader header) const {
  // 8 bits per pixel asks for 256 colours; 4 bits asks for 16.
  const IndexedImage image = quantize(canvas, std::size_t{1} << bitsPerPixel);
  write(relative, encodeBmp(image, bitsPerPixel, header));
}

}  // namespace assetgen
