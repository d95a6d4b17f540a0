#include "platform/DataFiles.h"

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

// The alphabetically first file whose name matches ignoring case, so that the choice does
// not depend on the order the directory happens to list its entries in.
std::optional<fs::path> FindIgnoringCase(const fs::path& folder, std::string_view name) {
  std::optional<fs::path> best;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::path& candidate = it->path();
    if (SameName(candidate.filename().native(), name) && IsRegularFile(candidate) &&
        (!best || candidate < *best)) {
      best = candidate;
    }
  }
  return best;
}

std::optional<fs::path> FindIn(const fs::path& folder, std::string_view name) {
  fs::path exact = folder / name;
  if (IsRegularFile(exact)) return exact;
  return FindIgnoringCase(folder, name);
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

DataFiles::DataFiles(std::vector<fs::path> folders) : folders_(std::move(folders)) {}

DataFiles DataFiles::Standard() { return DataFiles(StandardFolders()); }

std::optional<fs::path> DataFiles::Find(std::string_view fileName) const {
  if (!IsBareName(fileName)) return std::nullopt;
  for (const fs::path& folder : folders_) {
    if (auto found = FindIn(folder, fileName)) return found;
  }
  return std::nullopt;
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
