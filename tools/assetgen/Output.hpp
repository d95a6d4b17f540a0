#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "Canvas.hpp"
#include "BmpWriter.hpp"

namespace assetgen {

// Writes the generated files below one output folder.
class Output {
 public:
  explicit Output(std::filesystem::path root) : root_(std::move(root)) {}

  void write(const std::filesystem::path& relative, const std::vector<std::uint8_t>& bytes) const;
  // Quantizes to 2^bitsPerPixel colours and writes a BMP.
  void bitmap(const std::filesystem::path& relative, const Canvas& canvas, int bitsPerPixel,
              BmpHeader header = BmpHeader::Info) const;

 private:
  std::filesystem::path root_;
};

}  // namespace assetgen
