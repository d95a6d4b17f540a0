#pragma once

#include <stdexcept>

// A command line the analyser cannot follow; its message is the one line the user sees.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
