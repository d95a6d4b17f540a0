// Installs the build into a scratch prefix and plays the installed program from elsewhere.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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
};

TEST_F(InstallTest, InstallsTheProgramItsSoundsAndValidDesktopFiles) {
  EXPECT_TRUE(fs::is_regular_file(prefix_ / "bin/drawpoker"));
  int sounds = 0;
  for (const auto& entry : fs::directory_iterator(prefix_ / "share/drawpoker/sounds"))
    sounds += entry.path().extension() == ".wav" || entry.path().extension() == ".WAV";
  EXPECT_EQ(sounds, 8);
  const fs::path desktop = prefix_ / "share/applications/drawpoker.desktop";
  const fs::path metainfo = prefix_ / "share/metainfo/io.github.drawpoker.DrawPoker.metainfo.xml";
  EXPECT_TRUE(fs::is_regular_file(prefix_ / "share/icons/hicolor/128x128/apps/drawpoker.png"));
  EXPECT_EQ(Shell("desktop-file-validate '" + desktop.string() + "'"), 0);
  EXPECT_EQ(Shell("appstreamcli validate --no-net --pedantic '" + metainfo.string() + "'"), 0);
}

// The analyser is installed beside the game with its manual page, and answers with the
// status its page gives: 0 done, 2 for a command line it cannot follow.
TEST_F(InstallTest, InstallsTheAnalyserWithItsManualPage) {
  const fs::path analyser = prefix_ / "bin/drawpoker-analyse";
  EXPECT_TRUE(fs::is_regular_file(prefix_ / "share/man/man1/drawpoker-analyse.1"));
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
                    {.program = prefix_ / "bin/drawpoker",
                     .environment = {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", played.string()}},
                     .directory = folder_.Path()});
  ASSERT_TRUE(game.WaitForWindow());
  game.Click("DealOrDraw");
  EXPECT_TRUE(WaitFor([&] { return HoldsSound(played); }, GameOnScreen::kPatience)) << "nothing was played";
}

}  // namespace
