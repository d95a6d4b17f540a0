/*
 * Checks how ReadGameCommandLine treats a command line, and what it writes to its output and error
 * streams. An empty exit status means the game goes on to play. Help and version print to the
 * output stream with status 0. Anything refused gives status 2 and exactly one line naming the
 * argument, followed by a pointer to --help. The zoom option accepts a separate value or an =
 * value from 1 to 3.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "GameOptions.h"

namespace {

struct Outcome {
  GameCommandLine read;
  std::string out;
  std::string errors;
};

// Fresh streams on each call keep text from one case out of the next.
Outcome Read(const std::vector<std::string_view>& arguments) {
  std::ostringstream out;
  std::ostringstream errors;
  GameCommandLine read = ReadGameCommandLine(arguments, out, errors);
  return {read, out.str(), errors.str()};
}

TEST(GameOptions, NoArgumentsPlays) {
  const Outcome run = Read({});
  EXPECT_FALSE(run.read.exitStatus.has_value());
  EXPECT_TRUE(run.out.empty());
  EXPECT_TRUE(run.errors.empty());
}

TEST(GameOptions, HelpAndVersionAnswerOnStandardOutputWithStatusZero) {
  const Outcome help = Read({"--help"});
  EXPECT_EQ(help.read.exitStatus, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: drawpoker [OPTION]...\n")) << help.out;
  EXPECT_NE(help.out.find("  --version     print the version"), std::string::npos) << help.out;
  EXPECT_TRUE(help.errors.empty());

  const Outcome version = Read({"--version"});
  EXPECT_EQ(version.read.exitStatus, 0);
  // The version macro is a string literal, joined at compile time to the expected line.
  EXPECT_EQ(version.out, "drawpoker " DRAWPOKER_VERSION "\n");
  EXPECT_TRUE(version.errors.empty());

  // Help is printed even when --version comes first.
  EXPECT_TRUE(Read({"--version", "--help"}).out.starts_with("Usage:")) << "help wins";
}

TEST(GameOptions, RefusesWhatItCannotFollowInOneLineWithStatusTwo) {
  // A refused argument beats --help, as with "--help -x". A lone "--" counts as an unknown option,
  // while "-" and an empty string count as stray arguments.
  const std::pair<std::vector<std::string_view>, std::string_view> cases[] = {
      {{"--verbose"}, "drawpoker: unknown option '--verbose'; see --help\n"},
      {{"--help", "-x"}, "drawpoker: unknown option '-x'; see --help\n"},
      {{"cards"}, "drawpoker: unexpected argument 'cards'; see --help\n"},
      {{""}, "drawpoker: unexpected argument ''; see --help\n"},
      {{"-"}, "drawpoker: unexpected argument '-'; see --help\n"},
      {{"--version=2"}, "drawpoker: --version takes no value; see --help\n"},
      {{"--"}, "drawpoker: unknown option '--'; see --help\n"},
  };
  for (const auto& [arguments, says] : cases) {
    const Outcome run = Read(arguments);
    EXPECT_EQ(run.read.exitStatus, 2) << says;
    EXPECT_EQ(run.errors, says);
    EXPECT_TRUE(run.out.empty()) << says;
  }
}

TEST(GameOptions, ZoomTakesOneToThree) {
  EXPECT_EQ(Read({}).read.options.zoom, std::nullopt);
  EXPECT_EQ(Read({"--zoom", "2"}).read.options.zoom, 2);
  EXPECT_EQ(Read({"--zoom=3"}).read.options.zoom, 3);
  EXPECT_EQ(Read({"--zoom", "1"}).read.options.zoom, 1);
  // A value out of range and a value with trailing text get the same message; a missing value gets
  // its own.
  const std::pair<std::vector<std::string_view>, std::string_view> refused[] = {
      {{"--zoom", "4"}, "drawpoker: --zoom takes 1, 2 or 3; see --help\n"},
      {{"--zoom=0"}, "drawpoker: --zoom takes 1, 2 or 3; see --help\n"},
      {{"--zoom", "2x"}, "drawpoker: --zoom takes 1, 2 or 3; see --help\n"},
      {{"--zoom"}, "drawpoker: --zoom needs N; see --help\n"},
  };
  for (const auto& [arguments, says] : refused) {
    const Outcome run = Read(arguments);
    EXPECT_EQ(run.read.exitStatus, 2) << says;
    EXPECT_EQ(run.errors, says);
  }
}

}  // namespace
