#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

// Finds data files that live outside the program (the sound cues) by bare file name.
// Folders are searched in order; in each one the exact name wins, and when it is missing a
// name that differs only in letter case is taken, so files copied from a case-blind system
// still play.
class DataFiles {
 public:
  explicit DataFiles(std::vector<std::filesystem::path> folders);

  // The current directory (as it is at look-up time), the executable's folder, the data
  // directory of the installation the executable is in, then the configured one.
  static DataFiles Standard();

  // The file's path, or nothing when no folder holds a regular file of that name.
  // Names with a folder part are not bare and are never found.
  std::optional<std::filesystem::path> Find(std::string_view fileName) const;

 private:
  std::vector<std::filesystem::path> folders_;
};

// The whole content of `path`; nothing when it cannot be read or is larger than `maxBytes`.
std::optional<std::vector<std::uint8_t>> ReadFileUpTo(const std::filesystem::path& path,
                                                      std::size_t maxBytes);
