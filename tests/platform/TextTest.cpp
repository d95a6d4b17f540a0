#include "platform/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "platform/FontFaces.h"
#include "support/TemporaryFolder.h"

namespace {

const TFont kPayTable{"MS Sans Serif", 4, false, clWhite};

// The line heights the layout was drawn for (its label heights), within a pixel; the faces
// that existed in one size only give exactly their line height.
TEST(TextTest, LineHeightsKeepTheLayoutPixelHeights) {
  struct Case {
    TFont font;
    int layoutHeight;
    int tolerance;
  };
  const std::vector<Case> cases = {
      {{"Arial", 32, true}, 37, 1},          {{"Arial", 21, true}, 24, 1},
      {{"Arial", 16, true}, 19, 1},          {{"Arial", 12, true}, 15, 1},
      {{"Arial", 19, true}, 22, 0},          // two lines make the 44-pixel label
      {{"MS Sans Serif", 32, true}, 37, 1},  {{"Tahoma", 13, false}, 16, 1},
      {{"MS Sans Serif", 4, false}, 13, 0},  {{"MS Sans Serif", 11, false}, 13, 0},
      {{"System", 7, false}, 16, 0},         {{"System", 7, true}, 16, 0},
      {{"System", 30, false}, 16, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(LineHeight(c.font), c.layoutHeight, c.tolerance)
        << c.font.name << " " << c.font.height << (c.font.bold ? " bold" : "");
  }
}

TEST(TextTest, FaceTableSubstitutesAndClampsTheOldFaces) {
  EXPECT_EQ(ChooseFace({"arial", 21, true}).family, "Liberation Sans");
  EXPECT_EQ(ChooseFace({"Arial", 21, true}).emPixels, 21);
  EXPECT_TRUE(ChooseFace({"Arial", 21, true}).bold);

  const FaceChoice smallest = ChooseFace({"MS Sans Serif", 4});
  EXPECT_EQ(smallest.emPixels, 11);
  EXPECT_EQ(smallest.fixedLineHeight, 13);
  EXPECT_EQ(ChooseFace({"MS Sans Serif", 32, true}).emPixels, 32);
  EXPECT_FALSE(ChooseFace({"MS Sans Serif", 32, true}).fixedLineHeight);

  const FaceChoice system = ChooseFace({"System", 7, true});
  EXPECT_EQ(system.emPixels, 12);
  EXPECT_EQ(system.fixedLineHeight, 16);
  EXPECT_TRUE(system.bold);

  EXPECT_EQ(ChooseFace({"No Such Face", 12}).family, "sans-serif");
}

// The file a font is drawn from when these faces are known.
std::string FileWith(std::span<const KnownFace> known, const TFont& font) {
  return FontFaces(known).FileOf(font);
}

// The layout's faces come from the files fontconfig would pick, whether opened from their known
// paths or matched; any other face is matched.
TEST(TextTest, KnownFaceFilesAreTheOnesFontconfigPicks) {
  const std::vector<TFont> fonts = {{"Arial", 16, true},  {"Arial", 16, false},
                                    {"Tahoma", 13, false}, {"MS Sans Serif", 4, false},
                                    {"System", 7, true},  {"No Such Face", 12, true}};
  for (const TFont& font : fonts) {
    const std::string file = FileWith(kKnownFaces, font);
    EXPECT_FALSE(file.empty()) << font.name;
    EXPECT_EQ(file, FileWith({}, font)) << font.name;
  }
}

// A known path is taken when it holds the face; when it is missing, unreadable or holds
// another face, fontconfig finds the face instead.
TEST(TextTest, KnownFaceFilesFallBackToFontconfig) {
  const TemporaryFolder folder;
  const TFont tahoma{"Tahoma", 13, false};
  const std::string matched = FileWith({}, tahoma);
  const std::string copy = (folder.Path() / "Copy.ttf").string();
  std::filesystem::copy_file(matched, copy);
  const std::string notAFont = (folder.Path() / "NotAFont.ttf").string();
  std::ofstream(notAFont) << "not a font";
  const std::string otherFace = FileWith({}, {"Arial", 13, false});
  const std::string missing = (folder.Path() / "Missing.ttf").string();

  const KnownFace copied[] = {{"DejaVu Sans", false, copy}};
  EXPECT_EQ(FileWith(copied, tahoma), copy);
  for (const std::string& path : {missing, notAFont, otherFace}) {
    const KnownFace known[] = {{"DejaVu Sans", false, path}};
    EXPECT_EQ(FileWith(known, tahoma), matched) << path;
  }
  const KnownFace boldOnly[] = {{"DejaVu Sans", true, copy}};
  EXPECT_EQ(FileWith(boldOnly, tahoma), matched);
}

// With no face for a font on the system (its known file missing, fontconfig configured with
// no fonts at all) the font says which face is missing and what installs it. Fontconfig reads
// its configuration once per process, so this runs in a process of its own.
TEST(TextDeathTest, AFontWithNoFaceSaysWhichFaceIsMissingAndWhatToInstall) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const TemporaryFolder folder;
  const std::filesystem::path config = folder.Path() / "fonts.conf";
  std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  const std::string missing = (folder.Path() / "Missing.ttf").string();
  const auto report = [&] {
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    const KnownFace known[] = {{"Liberation Sans", true, missing, "fonts-liberation2"}};
    const std::string said = FontFaces(known).MissingFace({"Arial", 21, true}).value_or("drawn");
    // The child process made a scratch folder of its own, which exit() would leave behind.
    std::filesystem::remove_all(folder.Path());
    std::fprintf(stderr, "%s\n", said.c_str());
    std::exit(0);
  };
  EXPECT_EXIT(report(), testing::ExitedWithCode(0),
              "^no font file for the face Liberation Sans Bold \\(Arial in the layout\\): "
              "install the package fonts-liberation2\n$");
  EXPECT_FALSE(FontFaces().MissingFace({"Arial", 21, true})) << "the installed face is found";
}

// Widths the layout gives these captions: the substitutes must fit them.
TEST(TextTest, CaptionsFitTheWidthsOfTheLayout) {
  EXPECT_LE(MeasureText(kPayTable, "Three of a kind").width, 173 - 90);
  EXPECT_LE(MeasureText(kPayTable, "Straight flush").width, 280 - 207);
  EXPECT_NEAR(MeasureText({"MS Sans Serif", 32, true}, "Deal Cards -->").width, 223, 10);
  EXPECT_NEAR(MeasureText({"Arial", 21, true}, "Credits").width, 72, 3);
  EXPECT_LE(MeasureText({"Tahoma", 13}, "The Real Cards - FREE DOD Site").width, 225);
}

TEST(TextTest, MeasureAddsAdvancesAndGivesOneLine) {
  const TFont font{"Arial", 16, true};
  const Size hold = MeasureText(font, "Hold");
  EXPECT_EQ(hold.height, LineHeight(font));
  // Fractional advances: the parts may round a pixel apart from the whole.
  EXPECT_NEAR(hold.width, MeasureText(font, "Ho").width + MeasureText(font, "ld").width, 1);
  EXPECT_EQ(MeasureText(font, "").width, 0);
  EXPECT_EQ(MeasureText({"Arial", 16, false}, "Hold").height, hold.height);
}

TEST(TextTest, Utf8CharactersAreOneGlyphEach) {
  const TFont font{"Arial", 19, true};
  const std::string apostrophe = "\xE2\x80\x99";  // U+2019
  EXPECT_NEAR(MeasureText(font, "Zorvane" + apostrophe + "s").width,
              MeasureText(font, "Zorvane").width + MeasureText(font, apostrophe).width +
                  MeasureText(font, "s").width,
              2);
  EXPECT_GT(MeasureText(font, apostrophe).width, 0);
  EXPECT_GT(MeasureText(font, "\xE2\x80").width, 0);  // cut short: drawn as a replacement
}

TEST(TextTest, DrawsInTheFontColourAndNeverOutsideTheClip) {
  const TColor background = clBlue;
  Surface surface(120, 60, background);
  const Rect clip{20, 10, 40, 20};
  DrawText(surface, clip, {10, 5}, {"Arial", 32, true, clWhite}, "WWWW");

  bool inkInside = false;
  for (int y = 0; y < surface.height; ++y) {
    for (int x = 0; x < surface.width; ++x) {
      if (!clip.Contains({x, y})) {
        ASSERT_EQ(surface.At(x, y), background) << x << "," << y;
      } else if (surface.At(x, y) == clWhite) {
        inkInside = true;
      }
    }
  }
  EXPECT_TRUE(inkInside);
}

TEST(TextTest, AcceleratorMarkers) {
  struct Case {
    std::string caption;
    std::string shown;
    std::optional<std::size_t> marked;
  };
  const std::vector<Case> cases = {
      {"&Deal", "Deal", 0}, {"Cash&Out", "CashOut", 4}, {"A && B", "A & B", std::nullopt},
      {"&&&x", "&x", 1},    {"end&", "end&", std::nullopt}, {"&a&b", "ab", 0},
  };
  for (const Case& c : cases) {
    const AcceleratorCaption parsed = ParseAccelerator(c.caption);
    EXPECT_EQ(parsed.text, c.shown) << c.caption;
    EXPECT_EQ(parsed.marked, c.marked) << c.caption;
  }
  EXPECT_EQ(AcceleratorLetter("&Deal"), 'd');
  EXPECT_EQ(AcceleratorLetter("&Draw"), 'd');
  EXPECT_EQ(AcceleratorLetter("CashOut"), 0);
}

// "&Deal" draws as "Deal" plus a line under the D only.
TEST(TextTest, MarkedAcceleratorIsUnderlined) {
  const TFont font{"System", 7, true, clBlack};
  const auto draw = [&](std::string_view text, Ampersands ampersands) {
    Surface surface(80, 20, clWhite);
    DrawText(surface, surface.Bounds(), {0, 0}, font, text, ampersands);
    return surface;
  };
  const Surface plain = draw("Deal", Ampersands::Literal);
  const Surface marked = draw("&Deal", Ampersands::MarkAccelerator);
  EXPECT_EQ(MeasureText(font, "&Deal", Ampersands::MarkAccelerator).width,
            MeasureText(font, "Deal").width);

  const int dWidth = MeasureText(font, "D").width;
  std::vector<Point> added;
  for (int y = 0; y < plain.height; ++y) {
    for (int x = 0; x < plain.width; ++x) {
      if (plain.At(x, y) != marked.At(x, y)) added.push_back({x, y});
    }
  }
  ASSERT_FALSE(added.empty());
  for (const Point p : added) {
    EXPECT_LT(p.x, dWidth);
    EXPECT_EQ(marked.At(p.x, p.y), clBlack);
  }
}

TEST(TextTest, WrapBreaksAtSpacesWithinTheWidth) {
  const TFont title{"Arial", 19, true};
  using Lines = std::vector<std::string_view>;
  EXPECT_EQ(WrapText(title, "Zorvane's Royal Flush", 109), (Lines{"Zorvane's", "Royal Flush"}));
  EXPECT_EQ(WrapText(title, "Zorvane's Royal Flush", 1000), (Lines{"Zorvane's Royal Flush"}));
  // A word wider than the width stays whole.
  EXPECT_EQ(WrapText(title, "WIN ORVESK!", 20), (Lines{"WIN", "ORVESK!"}));
  EXPECT_EQ(WrapText(title, "", 50), (Lines{""}));
  EXPECT_EQ(WrapText(title, "Royal ", MeasureText(title, "Royal").width), (Lines{"Royal"}));

  const int width = 70;
  for (const std::string_view line : WrapText(kPayTable, "Jacks or better pays five credits", width)) {
    EXPECT_LE(MeasureText(kPayTable, line).width, width) << line;
  }
}

}  // namespace
