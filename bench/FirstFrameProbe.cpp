// Loaded with LD_PRELOAD into a program under measurement: when the program first presents a
// window surface, it writes the process's CPU time and the monotonic clock, in nanoseconds, to
// the file descriptor named by FIRST_FRAME_FD ("<cpu> <monotonic>\n"). Both clocks are read
// after SDL's present returns: by then the frame has reached the X server.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

bool reported = false;

long long Nanoseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void ReportFirstFrame() {
  if (reported) return;
  reported = true;
  const long long cpu = Nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
  const long long wall = Nanoseconds(CLOCK_MONOTONIC);
  const char* fd = std::getenv("FIRST_FRAME_FD");
  if (fd == nullptr) return;
  char line[64];
  const int length = std::snprintf(line, sizeof line, "%lld %lld\n", cpu, wall);
  if (write(std::atoi(fd), line, static_cast<size_t>(length)) != length) return;
}

template <class Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
  static const auto real = Real<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
  const int result = real(window);
  ReportFirstFrame();
  return result;
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static const auto real = Real<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  const int result = real(window, rects, count);
  ReportFirstFrame();
  return result;
}
