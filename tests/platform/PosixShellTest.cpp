#include "platform/PosixShell.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

// A temporary directory with a stand-in xdg-open that records its arguments and working
// directory, one per line, into `record`.
class PosixShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "bin");
    fs::create_directories(root_ / "work dir");
    record_ = root_ / "record";
    const fs::path opener = root_ / "bin" / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\n{ echo \"$#\"; printf '%s\\n' \"$@\"; pwd; } > '"
                          << (root_ / "record.tmp").string() << "'\nmv '" << (root_ / "record.tmp").string()
                          << "' '" << record_.string() << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
  }

  // The stand-in's record, once it has finished writing it (it renames it into place).
  std::string WaitForRecord() const {
    for (int attempt = 0; attempt < 500 && !fs::exists(record_); ++attempt)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ostringstream text;
    text << std::ifstream(record_).rdbuf();
    return text.str();
  }

  TemporaryFolder temporary_;
  const fs::path root_ = temporary_.Path();
  fs::path record_;
};

// Children of this process that have ended but were not reaped.
int ZombieChildren() {
  int zombies = 0;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // Fields after the parenthesised command name: state, parent pid.
    std::istringstream rest(line.substr(line.rfind(')') + 1));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    if (parent == getpid() && state == 'Z') ++zombies;
  }
  return zombies;
}

TEST_F(PosixShellTest, PassesTheTargetVerbatimInTheGivenDirectoryAndReapsTheOpener) {
  ScopedEnvironment path("PATH", (root_ / "bin").string() + ":/usr/bin:/bin");
  // Shell syntax in the target must reach xdg-open as text, never run.
  const std::string target = "http://www.brenvale.example/a b?x=1&y=$(touch pwned);`id`|cat";
  ASSERT_TRUE(PosixShell::Open(target, (root_ / "work dir").string()));

  EXPECT_EQ(WaitForRecord(), "1\n" + target + "\n" + (root_ / "work dir").string() + "\n");
  EXPECT_FALSE(fs::exists(root_ / "work dir" / "pwned"));
  int zombies = ZombieChildren();
  for (int attempt = 0; attempt < 500 && zombies > 0; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    zombies = ZombieChildren();
  }
  EXPECT_EQ(zombies, 0);
}

TEST_F(PosixShellTest, FailsWhenTheOpenerOrTheDirectoryIsMissing) {
  {
    ScopedEnvironment path("PATH", (root_ / "work dir").string());
    EXPECT_FALSE(PosixShell::Open("http://www.brenvale.example/", "/"));
  }
  ScopedEnvironment path("PATH", (root_ / "bin").string());
  EXPECT_FALSE(PosixShell::Open("http://www.brenvale.example/", (root_ / "no such dir").string()));
  EXPECT_FALSE(fs::exists(record_));
}

}  // namespace
