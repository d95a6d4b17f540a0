#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

// A scratch folder of its own for one test, removed with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("drawpoker_test_" + std::to_string(getpid()) + "_" + std::to_string(next_++))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  static inline int next_ = 0;
  std::filesystem::path path_;
};

// The whole file, or nothing when it cannot be read.
inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

// Whether the file holds any byte other than zero: a sound, where silence is all zeros.
inline bool HoldsSound(const std::filesystem::path& path) {
  const std::string bytes = ReadWholeFile(path);
  return bytes.find_first_not_of('\0') != std::string::npos;
}
