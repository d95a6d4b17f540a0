/*
 * Starts a program in a forked child with the given environment, directory and stderr file, and
 * makes the child die with its parent. Exit status is collected by polling waitpid without
 * blocking until a deadline. The destructor kills and reaps any child not yet seen to end, so no
 * zombie remains.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "support/EndWithParent.h"
#include "support/Polling.h"

namespace {

void ApplyEnvironment(const std::map<std::string, std::optional<std::string>>& environment) {
  for (const auto& [name, value] : environment) {
    if (value)
      setenv(name.c_str(), value->c_str(), 1);
    else
      unsetenv(name.c_str());
  }
}

// Runs in the forked child: only async-signal-safe work would be strictly correct, but the
// test process is single-threaded when it starts programs, so setenv and chdir are fine.
[[noreturn]] void Exec(const ChildProcess::Options& options, pid_t parent) {
  EndWithParent(parent);
  ApplyEnvironment(options.environment);
  // 126 and 127 follow the shell's codes for a program that could not be started and one not
  // found.
  if (!options.directory.empty() && chdir(options.directory.c_str()) != 0) _exit(126);
  if (!options.errorFile.empty()) {
    const int error = open(options.errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // If the file cannot be opened, stderr stays inherited.
    if (error >= 0) dup2(error, STDERR_FILENO);
  }
  std::vector<std::string> words{options.program.string()};
  words.insert(words.end(), options.arguments.begin(), options.arguments.end());
  std::vector<char*> argv;
  // execvp needs mutable char pointers. They point into `words`, which lives until exec replaces
  // the process.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}

// A signal-ended child reports 128 plus the signal number; for example, SIGKILL (9) gives 137.
int ExitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

}  // namespace

ChildProcess::ChildProcess(const Options& options) {
  const pid_t parent = getpid();
  // A failed fork leaves pid_ at -1, so Started is false and the other methods do nothing.
  pid_ = fork();
  if (pid_ == 0) Exec(options, parent);
}

ChildProcess::~ChildProcess() {
  // A child whose exit code is already known has been reaped, so it must not be killed or waited
  // for again.
  if (!Started() || exitCode_) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds patience) {
  if (!Started() || exitCode_) return exitCode_;
  WaitFor(
      [this] {
        int status = 0;
        // WNOHANG makes each poll return at once; WaitFor repeats it every 5 ms until the
        // deadline.
        if (waitpid(pid_, &status, WNOHANG) == pid_) exitCode_ = ExitCodeOf(status);
        return exitCode_.has_value();
      },
      patience);
  return exitCode_;
}
