#include "platform/FontFaces.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "platform/Component.h"

namespace {

// The old faces and what stands in for them. Liberation Sans is metric-compatible with
// Arial and narrow enough for "MS Sans Serif" and "System" captions to fit the widths the
// layout gives them ("Three of a kind" in 83 pixels);
// DejaVu Sans is the wider humanist face nearest to Tahoma.
struct FaceRule {
  std::string_view name;    // as the layout writes it
  std::string_view family;  // the face we draw it in
  int smallestEm = 0;       // smaller heights are drawn at this one (the face's smallest size)
  int smallestLineHeight = 0;
  bool onlySize = false;    // the face exists in its smallest size only
};

constexpr FaceRule kFaceRules[] = {
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans", 11, 13},
    {"Tahoma", "DejaVu Sans"},
    {"System", "Liberation Sans", 12, 16, true},
};
constexpr std::string_view kFallbackFamily = "sans-serif";

// fonts-liberation2 and fonts-dejavu-core put them here. Opening them directly spares the
// start-up fontconfig's first match: about 4 ms of CPU reading some 40 configuration files
// and its caches.
constexpr KnownFace kDebianFaces[] = {
    {"Liberation Sans", false, "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
     "fonts-liberation2"},
    {"Liberation Sans", true, "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
     "fonts-liberation2"},
    {"DejaVu Sans", false, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fonts-dejavu-core"},
};

struct LibraryDeleter {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDeleter {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using LibraryPtr = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDeleter>;
using FacePtr = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter>;

struct FontFile {
  std::string path;
  int index = 0;
  friend auto operator<=>(const FontFile&, const FontFile&) = default;
};

// The file fontconfig picks for a family and weight; nothing when it has no match.
std::optional<FontFile> MatchFontFile(const std::string& family, bool bold) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return std::nullopt;

  std::optional<FontFile> file;
  FcChar8* path = nullptr;
  int index = 0;
  if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    file = FontFile{reinterpret_cast<const char*>(path), index};
  }
  FcPatternDestroy(match);
  return file;
}

// FreeType maps a font file whole and reads it in place, which leaves much of the file
// resident; through this stream it reads into memory only the tables it keeps and the glyphs
// it draws.
namespace file_stream {

unsigned long Read(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
  if (count == 0) return offset <= stream->size ? 0 : 1;  // a seek: non-zero is an error
  const auto fd = static_cast<int>(stream->descriptor.value);
  const ssize_t read = pread(fd, buffer, count, static_cast<off_t>(offset));
  return read < 0 ? 0 : static_cast<unsigned long>(read);
}

void Close(FT_Stream stream) {
  close(static_cast<int>(stream->descriptor.value));
  delete stream;
}

// A stream over the file, which FreeType closes with the face (or when it cannot open one).
FT_Stream Open(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat file {};
  if (fstat(fd, &file) != 0 || file.st_size <= 0) {
    close(fd);
    return nullptr;
  }
  auto* stream = new FT_StreamRec{};
  stream->size = static_cast<unsigned long>(file.st_size);
  stream->descriptor.value = fd;
  stream->read = Read;
  stream->close = Close;
  return stream;
}

}  // namespace file_stream

// Whether an opened face is the one asked for: a known path may hold another face.
bool HoldsFace(const FT_Face face, const FaceChoice& choice) {
  const bool bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
  return face->family_name != nullptr && choice.family == face->family_name && bold == choice.bold;
}

double ToPixels(long fontUnits, const FT_Face face, int emPixels) {
  return static_cast<double>(fontUnits) * emPixels / face->units_per_EM;
}

int RoundToInt(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

const std::span<const KnownFace> kKnownFaces = kDebianFaces;

FaceChoice ChooseFace(const TFont& font) {
  const int height = std::max(font.height, 1);
  const auto rule = std::ranges::find_if(
      kFaceRules, [&](const FaceRule& r) { return SameName(r.name, font.name); });
  if (rule == std::end(kFaceRules)) return {std::string(kFallbackFamily), font.bold, height, {}};

  FaceChoice choice{std::string(rule->family), font.bold, height, {}};
  if (rule->onlySize || height < rule->smallestEm) {
    choice.emPixels = rule->smallestEm;
    choice.fixedLineHeight = rule->smallestLineHeight;
  }
  return choice;
}

struct FontFaces::State {
  std::span<const KnownFace> knownFaces;
  LibraryPtr library;
  std::map<FontFile, FacePtr> facesByFile;
  std::map<std::pair<std::string, bool>, FT_Face> facesByRequest;  // null: no such face
  // The glyphs of one face at one pixel size, by code point.
  using SizedGlyphs = std::unordered_map<char32_t, Glyph>;
  std::map<std::pair<FT_Face, int>, SizedGlyphs> glyphs;
  std::map<FT_Face, int> sizedAt;
  Glyph none;
  // The font whose glyphs were asked for last: text asks for many glyphs of one font in a row,
  // and choosing its face cost more than looking up a glyph already rendered.
  struct SizedFont {
    std::string name;
    int height = 0;
    bool bold = false;
    FT_Face face = nullptr;
    int emPixels = 0;
    SizedGlyphs* glyphs = nullptr;
  };
  SizedFont last;

  const SizedFont& Sized(const TFont& font);
  FT_Face FaceFor(const FaceChoice& choice);
  const KnownFace* KnownFileOf(const FaceChoice& choice) const;
  FT_Face OpenKnownFile(const FaceChoice& choice);
  FT_Face OpenMatchingFile(const FaceChoice& choice);
  FT_Face OpenFile(const FontFile& file);
  void SetSize(FT_Face face, int emPixels);
};

const FontFaces::State::SizedFont& FontFaces::State::Sized(const TFont& font) {
  if (last.glyphs != nullptr && font.height == last.height && font.bold == last.bold && font.name == last.name)
    return last;
  const FaceChoice choice = ChooseFace(font);
  const FT_Face face = FaceFor(choice);
  SizedGlyphs* sizedGlyphs = face == nullptr ? nullptr : &glyphs[{face, choice.emPixels}];
  last = {font.name, font.height, font.bold, face, choice.emPixels, sizedGlyphs};  // no face: not kept
  return last;
}

FT_Face FontFaces::State::FaceFor(const FaceChoice& choice) {
  const auto key = std::make_pair(choice.family, choice.bold);
  if (const auto known = facesByRequest.find(key); known != facesByRequest.end()) {
    return known->second;
  }
  FT_Face face = OpenKnownFile(choice);
  if (face == nullptr) face = OpenMatchingFile(choice);
  facesByRequest.emplace(key, face);
  return face;
}

const KnownFace* FontFaces::State::KnownFileOf(const FaceChoice& choice) const {
  const auto file = std::ranges::find_if(knownFaces, [&](const KnownFace& k) {
    return k.family == choice.family && k.bold == choice.bold;
  });
  return file == knownFaces.end() ? nullptr : &*file;
}

FT_Face FontFaces::State::OpenKnownFile(const FaceChoice& choice) {
  const KnownFace* file = KnownFileOf(choice);
  if (file == nullptr) return nullptr;
  const FT_Face face = OpenFile({std::string(file->path), 0});
  return face != nullptr && HoldsFace(face, choice) ? face : nullptr;
}

FT_Face FontFaces::State::OpenMatchingFile(const FaceChoice& choice) {
  const std::optional<FontFile> file = MatchFontFile(choice.family, choice.bold);
  return file ? OpenFile(*file) : nullptr;
}

FT_Face FontFaces::State::OpenFile(const FontFile& file) {
  if (const auto open = facesByFile.find(file); open != facesByFile.end()) return open->second.get();
  if (!library) return nullptr;
  FT_Stream stream = file_stream::Open(file.path);
  if (stream == nullptr) return nullptr;
  FT_Open_Args arguments{};
  arguments.flags = FT_OPEN_STREAM;
  arguments.stream = stream;
  FT_Face face = nullptr;
  if (FT_Open_Face(library.get(), &arguments, file.index, &face) != 0) return nullptr;
  facesByFile.emplace(file, FacePtr(face));
  return face;
}

void FontFaces::State::SetSize(FT_Face face, int emPixels) {
  int& current = sizedAt[face];
  if (current == emPixels) return;
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(emPixels));
  current = emPixels;
}

FontFaces::FontFaces(std::span<const KnownFace> known) : state_(std::make_unique<State>()) {
  state_->knownFaces = known;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) == 0) state_->library.reset(library);
}

FontFaces::~FontFaces() {
  // Faces belong to the library: close them first.
  state_->facesByFile.clear();
}

// The line height is the scaled ascender plus descender, rounded, and one pixel: the old
// platform's hinted metrics gave its labels that pixel (Arial 32 -> 37, 21 -> 24, 16 -> 19).
LineMetrics FontFaces::Metrics(const TFont& font) {
  const FaceChoice choice = ChooseFace(font);
  const FT_Face face = state_->FaceFor(choice);
  if (face == nullptr) {
    const int height = choice.fixedLineHeight.value_or(choice.emPixels);
    return {height, height};
  }
  const int em = choice.emPixels;
  const double ascender = ToPixels(face->ascender, face, em);
  const double descender = ToPixels(-face->descender, face, em);
  LineMetrics metrics;
  metrics.height = choice.fixedLineHeight.value_or(RoundToInt(ascender + descender) + 1);
  metrics.baseline = metrics.height - RoundToInt(descender);
  metrics.underlineOffset = std::max(1, RoundToInt(ToPixels(-face->underline_position, face, em)));
  metrics.underlineThickness = std::max(1, RoundToInt(ToPixels(face->underline_thickness, face, em)));
  return metrics;
}

const Glyph& FontFaces::GlyphOf(const TFont& font, char32_t codePoint) {
  const State::SizedFont& sized = state_->Sized(font);
  if (sized.face == nullptr) return state_->none;
  if (const auto cached = sized.glyphs->find(codePoint); cached != sized.glyphs->end()) return cached->second;

  const FT_Face face = sized.face;
  state_->SetSize(face, sized.emPixels);
  Glyph glyph;
  if (FT_Load_Char(face, codePoint, FT_LOAD_RENDER) == 0) {
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.rows = static_cast<int>(bitmap.rows);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.advance = static_cast<int>(slot->linearHoriAdvance >> 10);  // 16.16 to 26.6
    glyph.coverage.reserve(static_cast<std::size_t>(glyph.width) * bitmap.rows);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
      const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
      glyph.coverage.insert(glyph.coverage.end(), line, line + bitmap.width);
    }
  }
  return sized.glyphs->emplace(codePoint, std::move(glyph)).first->second;
}

std::string FontFaces::FileOf(const TFont& font) {
  const FT_Face face = state_->FaceFor(ChooseFace(font));
  const auto open = std::ranges::find_if(
      state_->facesByFile, [&](const auto& entry) { return entry.second.get() == face; });
  return face != nullptr && open != state_->facesByFile.end() ? open->first.path : std::string();
}

std::optional<std::string> FontFaces::MissingFace(const TFont& font) {
  const FaceChoice choice = ChooseFace(font);
  if (state_->FaceFor(choice) != nullptr) return std::nullopt;
  const KnownFace* known = state_->KnownFileOf(choice);
  return "no font file for the face " + choice.family + (choice.bold ? " Bold" : "") + " (" + font.name +
         " in the layout): install " +
         (known != nullptr ? "the package " + std::string(known->package) : std::string("a font fontconfig can find"));
}
