#include "platform/PosixShell.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>

extern char** environ;

namespace {

// posix_spawn_* objects that are destroyed whichever way Open returns.
class SpawnSetup {
 public:
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions_);
    posix_spawnattr_init(&attributes_);
  }
  ~SpawnSetup() {
    posix_spawnattr_destroy(&attributes_);
    posix_spawn_file_actions_destroy(&actions_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  posix_spawn_file_actions_t* Actions() { return &actions_; }
  posix_spawnattr_t* Attributes() { return &attributes_; }

 private:
  posix_spawn_file_actions_t actions_{};
  posix_spawnattr_t attributes_{};
};

// The opener must not read our terminal, inherit signals we block, or die with our process
// group on Ctrl+C: it gets /dev/null as input, an empty signal mask and a session of its own.
bool Prepare(SpawnSetup& setup, const std::string& directory) {
  if (posix_spawn_file_actions_addopen(setup.Actions(), STDIN_FILENO, "/dev/null", O_RDONLY, 0) != 0)
    return false;
  if (!directory.empty() &&
      posix_spawn_file_actions_addchdir_np(setup.Actions(), directory.c_str()) != 0)
    return false;
  sigset_t noSignals;
  sigemptyset(&noSignals);
  return posix_spawnattr_setsigmask(setup.Attributes(), &noSignals) == 0 &&
         posix_spawnattr_setflags(setup.Attributes(),
                                  POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID) == 0;
}

// Reaps the child as soon as it ends, so it never lingers as a zombie. A thread that waits for
// this one pid leaves the process's SIGCHLD disposition and everyone else's children alone,
// which a SIGCHLD handler or SA_NOCLDWAIT would not; and it needs no polling from the loop.
void ReapWhenDone(pid_t child) {
  std::thread([child] {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

bool PosixShell::Open(const std::string& target, const std::string& directory) {
  SpawnSetup setup;
  if (!Prepare(setup, directory)) return false;
  // argv is exactly {"xdg-open", target}: no shell parses the target, so it cannot run commands.
  std::string program = "xdg-open";
  std::string argument = target;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // glibc reports a failed chdir or exec as the result of posix_spawnp itself.
  if (posix_spawnp(&child, program.c_str(), setup.Actions(), setup.Attributes(), argv, environ) != 0)
    return false;
  ReapWhenDone(child);
  return true;
}
