#pragma once

#include <sys/types.h>

#include <string>

// A private X server for tests that need a real display: Xvfb on the first free display
// number, which it reports through a pipe (-displayfd), stopped when this object goes. It
// keeps running when its last client leaves (-noreset): a reset would refuse the next one.
class XvfbServer {
 public:
  XvfbServer(int width, int height);
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // ":N", or empty when the server could not be started.
  const std::string& Display() const { return display_; }

 private:
  pid_t server_ = -1;
  std::string display_;
};
