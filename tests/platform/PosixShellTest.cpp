#include "platform/PosixShell.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <iterator>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "support/Polling.h"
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

// What a launch leaves in the caller, with an opener that writes a lot and never ends (it
// becomes `sleep`): the caller's output stays clean, no thread or child of the caller is left
// per launch, and the opener runs on in a session of its own.
TEST_F(PosixShellTest, TheOpenerIsDetachedFromTheCaller) {
  const fs::path opener = root_ / "bin" / "xdg-open";
  const fs::path started = root_ / "started";
  // It says it started once it has written: its pid, its parent's and its session's.
  std::ofstream(opener) << "#!/bin/sh\nhead -c 100000 /dev/zero\nhead -c 100000 /dev/zero >&2\n"
                        << "echo \"$$ $PPID $(cut -d' ' -f6 /proc/$$/stat)\" >> '" << started.string()
                        << "'\nexec sleep 60\n";
  fs::permissions(opener, fs::perms::owner_all);
  ScopedEnvironment path("PATH", (root_ / "bin").string() + ":/usr/bin:/bin");
  const auto threads = [] { return std::distance(fs::directory_iterator("/proc/self/task"), {}); };
  const auto threadsBefore = threads();
  constexpr int kLaunches = 20;

  // The launches run with this process's output going to a file, as the game's goes to a terminal.
  const fs::path output = root_ / "output";
  std::fflush(nullptr);
  const int savedOut = dup(STDOUT_FILENO);
  const int savedError = dup(STDERR_FILENO);
  const int capture = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(capture, STDOUT_FILENO);
  dup2(capture, STDERR_FILENO);
  int launched = 0;
  for (int launch = 0; launch < kLaunches; ++launch) launched += PosixShell::Open("http://x.example/", "") ? 1 : 0;
  const bool allStarted = WaitFor([&] {
    std::ifstream lines(started);
    return std::count(std::istreambuf_iterator<char>(lines), {}, '\n') == kLaunches;
  });
  dup2(savedOut, STDOUT_FILENO);
  dup2(savedError, STDERR_FILENO);
  close(capture);
  close(savedOut);
  close(savedError);

  EXPECT_EQ(launched, kLaunches);
  ASSERT_TRUE(allStarted);
  EXPECT_EQ(fs::file_size(output), 0U) << "the openers wrote to the caller's output";
  EXPECT_EQ(threads(), threadsBefore) << "threads were left waiting for the openers";
  std::ifstream lines(started);
  int openers = 0;
  for (pid_t pid = 0, parent = 0, session = 0; lines >> pid >> parent >> session; ++openers) {
    EXPECT_NE(parent, getpid()) << "the opener is a child of the caller";
    EXPECT_EQ(session, pid) << "the opener has no session of its own";
    kill(pid, SIGTERM);
  }
  EXPECT_EQ(openers, kLaunches);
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
