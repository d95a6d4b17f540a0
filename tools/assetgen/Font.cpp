/*
 * Loads a font through fontconfig and FreeType and turns strings into Path outlines in drawing
 * units. find tries patterns in order and takes the first whose matched family is the one asked
 * for. The constructor measures the capital H so that text can scale to a given cap height. During
 * text, FreeType's outline callbacks feed each glyph into an OutlineSink that maps font units to
 * path points.
 */
#include "Font.hpp"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <stdexcept>

namespace assetgen {

struct Font::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::string file;

  // The face is released before its library, which FreeType requires.
  ~Face() {
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

namespace {

std::string asString(const FcChar8* text) { return reinterpret_cast<const char*>(text); }

// The file of the font fontconfig picks for `pattern`, or "" when it only offers a substitute.
std::string matchingFile(const std::string& pattern) {
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, wanted, &result);
  std::string file;
  FcChar8* wantedFamily = nullptr;
  FcChar8* family = nullptr;
  FcChar8* path = nullptr;
  // fontconfig always returns some font, so the match is kept only when its family equals the
  // requested one, ignoring case; otherwise the empty string tells find to try the next pattern.
  if (match != nullptr && FcPatternGetString(wanted, FC_FAMILY, 0, &wantedFamily) == FcResultMatch &&
      FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
      FcStrCmpIgnoreCase(wantedFamily, family) == 0 &&
      FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
    file = asString(path);
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(wanted);
  return file;
}

struct OutlineSink {
  Path path;
  double scale;
  Point origin;

  Point map(const FT_Vector* v) const {
    // Font units are scaled, and y is negated because font outlines grow upward while drawing
    // coordinates grow downward.
    return {origin.x + static_cast<double>(v->x) * scale, origin.y - static_cast<double>(v->y) * scale};
  }
};

OutlineSink& sinkOf(void* user) { return *static_cast<OutlineSink*>(user); }

int moveTo(const FT_Vector* to, void* user) {
  sinkOf(user).path.moveTo(sinkOf(user).map(to));
  // Returning 0 lets FT_Outline_Decompose go on with the outline.
  return 0;
}
int lineTo(const FT_Vector* to, void* user) {
  sinkOf(user).path.lineTo(sinkOf(user).map(to));
  return 0;
}
int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  // FreeType's conic segments are quadratic Béziers, so they map onto quadTo.
  sinkOf(user).path.quadTo(sinkOf(user).map(control), sinkOf(user).map(to));
  return 0;
}
int cubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user) {
  OutlineSink& sink = sinkOf(user);
  sink.path.cubicTo(sink.map(control1), sink.map(control2), sink.map(to));
  return 0;
}

}  // namespace

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {
  // Measure the capital H once, so sizes are given as the height of capitals.
  capUnits_ = 1.0;
  const Bounds h = boundsOf(text("H", 1.0));
  capUnits_ = h.bottom - h.top;
}
Font::~Font() = default;
Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;

Font Font::find(const std::vector<std::string>& patterns) {
  if (FcInit() == FcFalse) throw std::runtime_error("fontconfig could not be initialised");
  for (const std::string& pattern : patterns) {
    const std::string file = matchingFile(pattern);
    if (file.empty()) continue;
    auto face = std::make_unique<Face>();
    face->file = file;
    // A file that FreeType cannot open throws at once rather than falling through to the next
    // pattern.
    if (FT_Init_FreeType(&face->library) != 0 || FT_New_Face(face->library, file.c_str(), 0, &face->face) != 0)
      throw std::runtime_error("FreeType cannot open " + file);
    return Font(std::move(face));
  }
  std::string wanted;
  for (const std::string& pattern : patterns) wanted += " \"" + pattern + "\"";
  // Lists every pattern in quotes so the message shows what could be installed.
  throw std::runtime_error("no font found for the card indices; install one of:" + wanted);
}

const std::string& Font::file() const { return face_->file; }

Path Font::text(std::string_view text, double capHeight) const {
  FT_Face face = face_->face;
  OutlineSink sink{{}, capHeight / capUnits_, {0, 0}};
  const FT_Outline_Funcs funcs{moveTo, lineTo, conicTo, cubicTo, 0, 0};
  for (const char character : text) {
    // Each byte is looked up as a character code, so only single-byte text maps as intended.
    const FT_UInt glyph = FT_Get_Char_Index(face, static_cast<FT_ULong>(static_cast<unsigned char>(character)));
    // Unscaled and unhinted outlines keep the shapes independent of pixel size; a glyph that fails
    // to load is skipped without advancing the pen.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) continue;
    FT_Outline_Decompose(&face->glyph->outline, &funcs, &sink);
    // The pen moves by the glyph's unscaled advance times the same scale, so letters follow each
    // other along the baseline.
    sink.origin.x += static_cast<double>(face->glyph->advance.x) * sink.scale;
  }
  return sink.path;
}

Path centreText(const Path& text, double centreX, double baselineY, double widthFactor) {
  const Bounds bounds = boundsOf(text);
  const double middle = (bounds.left + bounds.right) / 2.0;
  // Read right to left: the ink's middle moves to x = 0, the width is scaled about it, and the
  // result moves to the centre and baseline; y is untouched because the text's baseline is already
  // at 0.
  return text.transformed(Affine::translate(centreX, baselineY) * Affine::scale(widthFactor, 1.0) *
                          Affine::translate(-middle, 0.0));
}

}  // namespace assetgen
