#pragma once

#include <chrono>
#include <thread>

// Checks `condition` every few milliseconds until it holds or `patience` has passed; true when
// it held. Tests wait for what a real program does this way, never by sleeping a fixed time.
template <class Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds patience = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}
