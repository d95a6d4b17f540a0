#pragma once

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

// Called in a child between fork and exec: the kernel kills the child when the process that
// started it ends, even by a crash that runs no destructor, so nothing a test starts outlives
// it. `parent` is the starter's id, taken before the fork: when it has already ended, the
// child ends at once. The signal follows the thread that forked, so start children from the
// test's main thread.
inline void EndWithParent(pid_t parent) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(1);
}
