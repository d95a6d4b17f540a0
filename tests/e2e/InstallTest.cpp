// Installs the build into a scratch prefix, in the folders it was configured with, and plays
// the installed program from elsewhere.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "GameOnScreen.h"
#include "support/Polling.h"
#include "support/TemporaryFolder.h"
#include "support/XvfbServer.h"

namespace fs = std::filesystem;

namespace {

int Shell(const std::string& command) { return std::system((command + " >&2").c_str()); }

class InstallTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Shell("'" DRAWPOKER_CMAKE "' --install '" DRAWPOKER_BUILD_DIR "' --prefix '" + prefix_.string() + "'"), 0);
  }

  TemporaryFolder folder_;
  const fs::path prefix_ = folder_.Path() / "prefix";
  const fs::path bin_ = prefix_ / DRAWPOKER_INSTALL_BINDIR;
  const fs::path data_ = prefix_ / DRAWPOKER_INSTALL_DATADIR;
  const fs::path man_ = prefix_ / DRAWPOKER_INSTALL_MANDIR;
};

// What a checking command says on one of its streams (the other is discarded), expecting it
// to succeed.
enum class Stream { Out, Errors };
std::string Says(const std::string& command, const fs::path& folder, Stream stream = Stream::Out) {
  const fs::path said = folder / "said.txt";
  const std::string redirect = stream == Stream::Out ? " 2>/dev/null >'" + said.string() + "'"
                                                     : " >/dev/null 2>'" + said.string() + "'";
  EXPECT_EQ(std::system((command + redirect).c_str()), 0) << command;
  return ReadWholeFile(said);
}
// Whether a validator's report holds a finding: a line starting "E: ", "W: ", "I: " or "P: ".
bool HasFindings(const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.size() >= 3 && std::string_view("EWIP").find(line[0]) != std::string_view::npos &&
        line.compare(1, 2, ": ") == 0) {
      return true;
    }
  }
  return false;
}

TEST_F(InstallTest, InstallsTheProgramItsSoundsAndValidDesktopFiles) {
  EXPECT_TRUE(fs::is_regular_file(bin_ / "drawpoker"));
  int sounds = 0;
  for (const auto& entry : fs::directory_iterator(data_ / "drawpoker/sounds"))
    sounds += entry.path().extension() == ".wav" || entry.path().extension() == ".WAV";
  EXPECT_EQ(sounds, 8);
  const fs::path desktop = data_ / "applications/drawpoker.desktop";
  const fs::path metainfo = data_ / "metainfo/io.github.drawpoker.drawpoker.metainfo.xml";
  for (const char* size : {"48x48", "64x64", "128x128", "256x256"})
    EXPECT_TRUE(fs::is_regular_file(data_ / "icons/hicolor" / size / "apps/drawpoker.png")) << size;
  EXPECT_EQ(Says("desktop-file-validate '" + desktop.string() + "'", folder_.Path()), "");
  const std::string appstream = Says("appstreamcli validate --no-net --pedantic '" + metainfo.string() + "'", folder_.Path());
  EXPECT_FALSE(HasFindings(appstream)) << appstream;
  EXPECT_NE(ReadWholeFile(metainfo).find("<release version=\"" DRAWPOKER_VERSION "\""), std::string::npos)
      << "the metainfo's latest release is not the project's version";
}

// Both manual pages, the game's in the games' section, carry the version the programs tell
// and render without a warning, also on devices without the pages' symbols (groff's own
// default, PostScript, and plain ASCII).
TEST_F(InstallTest, InstallsBothManualPagesWithTheVersion) {
  for (const fs::path& page : {man_ / "man6/drawpoker.6", man_ / "man1/drawpoker-analyse.1"}) {
    SCOPED_TRACE(page);
    const std::string text = ReadWholeFile(page);
    EXPECT_NE(text.find("\"drawpoker " DRAWPOKER_VERSION "\""), std::string::npos) << "no version in .TH";
    EXPECT_EQ(text.find('@'), std::string::npos) << "a placeholder left";
    const std::string command = "LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z '" + page.string() + "'";
    EXPECT_EQ(Says(command, folder_.Path(), Stream::Errors), "") << "warnings from man or groff";
    for (const char* device : {"ps", "ascii", "latin1"}) {
      const std::string groff = "groff -man -ww -z -T" + std::string(device) + " '" + page.string() + "'";
      EXPECT_EQ(Says(groff, folder_.Path(), Stream::Errors), "") << "warnings from groff -T" << device;
    }
  }
}

// The analyser is installed beside the game, and answers with the status its page gives:
// 0 done, 2 for a command line it cannot follow.
TEST_F(InstallTest, InstallsTheAnalyserBesideTheGame) {
  const fs::path analyser = bin_ / "drawpoker-analyse";
  EXPECT_EQ(Shell("'" + analyser.string() + "' hand AS KS QS JS 9H --json"), 0);
  const int refused = Shell("'" + analyser.string() + "' hand AS KS QS JS");
  ASSERT_TRUE(WIFEXITED(refused));
  EXPECT_EQ(WEXITSTATUS(refused), 2);
}

TEST_F(InstallTest, InstalledProgramFindsItsSoundsFromAnyFolder) {
  const XvfbServer server(1024, 768);
  ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
  const fs::path played = folder_.Path() / "audio.raw";
  GameOnScreen game(server.Display(),
                    {.program = bin_ / "drawpoker",
                     .environment = {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", played.string()}},
                     .directory = folder_.Path()});
  ASSERT_TRUE(game.WaitForWindow());
  game.Click("DealOrDraw");
  EXPECT_TRUE(WaitFor([&] { return HoldsSound(played); }, GameOnScreen::kPatience)) << "nothing was played";
}

}  // namespace
