#pragma once
#ifndef DRAWPOKER_LAYER_PLATFORM
#error "platform/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Finds data files that live outside the program (the sound cues) by bare file name.
// Folders are searched in order; in each one the exact name wins, and when it is missing a
// name that differs only in letter case is taken, so files copied from a case-blind system
// still play. For those, a folder's listing is read once and again only when the folder has
// changed since, so a cue missing from a huge folder does not cost a scan of it every time.
class DataFiles {
 public:
  // A monotonic clock; the listings are kept by it, never by the folders' own times.
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  explicit DataFiles(std::vector<std::filesystem::path> folders, Clock clock = std::chrono::steady_clock::now);

  // The current directory (as it is at look-up time), the executable's folder, the data
  // directory of the installation the executable is in, then the configured one.
  static DataFiles Standard();

  // The file's path, or nothing when no folder holds a regular file of that name.
  // Names with a folder part are not bare and are never found.
  std::optional<std::filesystem::path> Find(std::string_view fileName) const;

  // How many times a folder was listed, for tests and benchmarks.
  std::size_t FolderReads() const { return folderReads_; }

 private:
  // What tells a folder's versions apart: which folder it is, and its times and size as the
  // file system last set them. The change time cannot be set by anyone but the file system.
  struct FolderStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedNanoseconds = 0;
    std::int64_t size = 0;
    bool operator==(const FolderStamp&) const = default;
  };
  struct Listing {
    FolderStamp stamp;
    std::chrono::steady_clock::time_point stampSeen;  // when the stamp was first seen
    bool settled = false;             // read late enough to hold until the stamp changes
    std::vector<std::string> names;   // sorted ignoring case, then exactly
  };

  std::optional<std::filesystem::path> FindIgnoringCase(const std::filesystem::path& folder,
                                                        std::string_view name) const;
  const Listing* ListingOf(const std::filesystem::path& folder) const;

  std::vector<std::filesystem::path> folders_;
  Clock clock_;
  mutable std::map<std::filesystem::path, Listing> listings_;
  mutable std::size_t folderReads_ = 0;
};

// The whole content of `path`; nothing when it cannot be read or is larger than `maxBytes`.
std::optional<std::vector<std::uint8_t>> ReadFileUpTo(const std::filesystem::path& path,
                                                      std::size_t maxBytes);
