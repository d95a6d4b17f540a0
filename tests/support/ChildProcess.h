#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A program run by a test or a benchmark, killed when this object goes if it is still running,
// and by the kernel when the process that started it ends.
class ChildProcess {
 public:
  struct Options {
    std::filesystem::path program;     // a bare name is looked up in PATH
    std::vector<std::string> arguments;
    // Variables to set, or with nothing to remove, on top of this process's environment.
    std::map<std::string, std::optional<std::string>> environment;
    std::filesystem::path directory;   // the working directory; this one's when empty
    std::filesystem::path errorFile;   // receives stderr; inherited when empty
  };

  explicit ChildProcess(const Options& options);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }
  bool Started() const { return pid_ > 0; }
  // The exit code once the process has ended within `patience` (128 + n when signal n ended
  // it), nothing while it still runs.
  std::optional<int> WaitForExit(std::chrono::milliseconds patience);

 private:
  pid_t pid_ = -1;
  std::optional<int> exitCode_;
};
