#include "platform/PosixShell.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>

extern char** environ;

namespace {

// The file execvp would run for `program`: the first executable regular file of that name in
// a folder of PATH (an empty entry is the current folder). Empty when there is none.
std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string_view folders = path != nullptr ? path : "/usr/bin:/bin";
  while (true) {
    const std::size_t end = folders.find(':');
    const std::string_view folder = folders.substr(0, end);
    const std::string candidate = (folder.empty() ? std::string(".") : std::string(folder)) + "/" + program;
    struct stat status {};
    if (stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(candidate.c_str(), X_OK) == 0)
      return candidate;
    if (end == std::string_view::npos) return {};
    folders.remove_prefix(end + 1);
  }
}

// Tells the waiting caller why the opener could not be started, and ends this process.
[[noreturn]] void ReportFailure(int report) {
  const int error = errno;
  [[maybe_unused]] const ssize_t written = write(report, &error, sizeof error);
  _exit(127);
}

// The opener itself. The game has other threads, so after fork only async-signal-safe calls
// are made. Its own session keeps it (and the browser it starts) out of the game's process
// group, so neither dies with the game or with a Ctrl+C meant for it; /dev/null as input and
// output keeps a chatty opener off the game's terminal.
[[noreturn]] void RunOpener(const char* program, char* const argv[], const char* directory, int null, int report) {
  setsid();
  sigset_t noSignals;
  sigemptyset(&noSignals);
  sigprocmask(SIG_SETMASK, &noSignals, nullptr);
  if (dup2(null, STDIN_FILENO) < 0 || dup2(null, STDOUT_FILENO) < 0 || dup2(null, STDERR_FILENO) < 0)
    ReportFailure(report);
  if (*directory != '\0' && chdir(directory) != 0) ReportFailure(report);
  execve(program, argv, environ);
  ReportFailure(report);  // the report pipe closes on a successful exec: nothing is written
}

// Waits for the report of the opener's start: true when its pipe closed without a word.
bool OpenerStarted(int report) {
  int error = 0;
  ssize_t got = 0;
  while ((got = read(report, &error, sizeof error)) < 0 && errno == EINTR) {
  }
  return got == 0;
}

}  // namespace

bool PosixShell::Open(const std::string& target, const std::string& directory) {
  const std::string program = FindOnPath("xdg-open");
  if (program.empty()) return false;
  // argv is exactly {"xdg-open", target}: no shell parses the target, so it cannot run commands.
  std::string name = "xdg-open";
  std::string argument = target;
  char* argv[] = {name.data(), argument.data(), nullptr};
  const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
  int report[2] = {-1, -1};
  if (null < 0 || pipe2(report, O_CLOEXEC) != 0) {
    if (null >= 0) close(null);
    return false;
  }
  // Started as desktop launchers do, through a middle process that ends at once: the opener
  // is then no child of the game, which neither waits for it nor leaves it a zombie.
  const pid_t middle = fork();
  if (middle == 0) {
    const pid_t opener = fork();
    if (opener == 0) RunOpener(program.c_str(), argv, directory.c_str(), null, report[1]);
    if (opener < 0) ReportFailure(report[1]);
    _exit(0);
  }
  close(report[1]);
  close(null);
  bool started = false;
  if (middle > 0) {
    while (waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
    }
    started = OpenerStarted(report[0]);
  }
  close(report[0]);
  return started;
}
