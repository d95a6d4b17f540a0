/*
 * Starts Xvfb in a forked child and learns its display number through a pipe. The child gets the
 * write end by number on its command line, and the parent reads one line from the read end. The
 * destructor stops the child with SIGTERM and reaps it.
 */
#include "support/XvfbServer.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "support/EndWithParent.h"

namespace {

// Reads the display number Xvfb writes once it accepts connections.
std::string ReadDisplayNumber(int fd) {
  std::string number;
  char c = 0;
  while (read(fd, &c, 1) == 1 && c != '\n') number += c;
  return number;
}

}  // namespace

XvfbServer::XvfbServer(int width, int height) {
  int pipeFds[2];
  // Without a pipe, server_ stays -1 and display_ empty, and the destructor does nothing.
  if (pipe(pipeFds) != 0) return;
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  const std::string displayFd = std::to_string(pipeFds[1]);
  // Taken before fork, because in the child getpid would give the child's own pid.
  const pid_t parent = getpid();
  server_ = fork();
  if (server_ == 0) {
    EndWithParent(parent);
    close(pipeFds[0]);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execlp("Xvfb", "Xvfb", "-displayfd", displayFd.c_str(), "-screen", "0", screen.c_str(),
           "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
    // Reached only when exec fails.
    _exit(127);
  }
  // With the parent's write end closed, a child that dies makes the read see end of file instead
  // of blocking for ever.
  close(pipeFds[1]);
  const std::string number = server_ > 0 ? ReadDisplayNumber(pipeFds[0]) : "";
  close(pipeFds[0]);
  if (!number.empty()) display_ = ":" + number;
}

XvfbServer::~XvfbServer() {
  if (server_ <= 0) return;
  kill(server_, SIGTERM);
  // Reaping the child keeps it from staying behind as a zombie.
  waitpid(server_, nullptr, 0);
}
