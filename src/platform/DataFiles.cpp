#include "platform/DataFiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include "platform/Component.h"

namespace fs = std::filesystem;

namespace {

bool IsBareName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

bool IsRegularFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// File-system timestamps are coarse (a clock tick; two seconds on some file systems): a folder
// may change again within the tick of its last change without its stamp moving. That tick began
// before the stamp was first seen, by whatever clock the file system keeps (skewed, on another
// machine, set into the future), and is over this long after on any clock: a listing read then
// holds until the stamp changes. Until then each look-up reads the folder again.
constexpr std::chrono::seconds kTimestampGranularity{2};

std::int64_t Nanoseconds(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// Ignoring case first, so that names differing only in case are neighbours; then exactly, so
// that the first of them is the alphabetically first.
bool ListedBefore(const std::string& a, const std::string& b) {
  return NameBefore(a, b) || (!NameBefore(b, a) && a < b);
}

std::vector<std::string> SortedNames(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    names.push_back(it->path().filename().native());
  std::ranges::sort(names, ListedBefore);
  return names;
}

std::vector<fs::path> StandardFolders() {
  std::vector<fs::path> folders{"."};
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    folders.push_back(executable.parent_path());
    folders.push_back(executable.parent_path() / DRAWPOKER_DATADIR_FROM_BINDIR);
  }
  folders.emplace_back(DRAWPOKER_DATADIR);
  return folders;
}

}  // namespace

DataFiles::DataFiles(std::vector<fs::path> folders, Clock clock)
    : folders_(std::move(folders)), clock_(std::move(clock)) {}

DataFiles DataFiles::Standard() { return DataFiles(StandardFolders()); }

std::optional<fs::path> DataFiles::Find(std::string_view fileName) const {
  if (!IsBareName(fileName)) return std::nullopt;
  for (const fs::path& folder : folders_) {
    if (fs::path exact = folder / fileName; IsRegularFile(exact)) return exact;
    if (auto found = FindIgnoringCase(folder, fileName)) return found;
  }
  return std::nullopt;
}

// The alphabetically first regular file whose name matches ignoring case, so that the choice
// does not depend on the order the directory happens to list its entries in.
std::optional<fs::path> DataFiles::FindIgnoringCase(const fs::path& folder, std::string_view name) const {
  const Listing* listing = ListingOf(folder);
  if (listing == nullptr) return std::nullopt;
  // Iterators rather than std::ranges::subrange, which clang 14 cannot compile with libstdc++ 12.
  const auto [first, last] =
      std::equal_range(listing->names.begin(), listing->names.end(), name,
                       [](std::string_view a, std::string_view b) { return NameBefore(a, b); });
  for (auto candidate = first; candidate != last; ++candidate)
    if (IsRegularFile(folder / *candidate)) return folder / *candidate;
  return std::nullopt;
}

const DataFiles::Listing* DataFiles::ListingOf(const fs::path& folder) const {
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
    listings_.erase(folder);
    return nullptr;
  }
  const FolderStamp stamp{status.st_dev, status.st_ino, Nanoseconds(status.st_mtim),
                          Nanoseconds(status.st_ctim), status.st_size};
  const auto now = clock_();
  const auto [found, made] = listings_.try_emplace(folder);
  Listing& listing = found->second;
  if (!made && listing.stamp == stamp && listing.settled) return &listing;
  if (made || listing.stamp != stamp) listing.stampSeen = now;
  // Stamped before reading: a change made while the folder is read moves its stamp.
  listing.stamp = stamp;
  listing.settled = now - listing.stampSeen >= kTimestampGranularity;
  listing.names = SortedNames(folder);
  ++folderReads_;
  return &listing;
}

std::optional<std::vector<std::uint8_t>> ReadFileUpTo(const fs::path& path, std::size_t maxBytes) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error || size > maxBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return std::nullopt;
  // A file that shrank since its size was taken keeps what could be read.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}
