// Work shared out over threads.
#pragma once
#ifndef DRAWPOKER_LAYER_STRATEGY
#error "strategy/ is not a layer this file may use (cmake/Layers.cmake)"
#endif

#include <algorithm>
#include <thread>
#include <vector>

#include "strategy/Strategy.h"

// The workers RunWorkers starts when asked for `threads`: 1..kMaxThreads.
constexpr int WorkerCount(int threads) { return std::clamp(threads, 1, kMaxThreads); }

// Calls work(worker) for worker 0 .. WorkerCount(threads)-1, each on a thread of its own
// (worker 0 on the calling thread), and returns when all have returned.
template <class Work>
void RunWorkers(int threads, const Work& work) {
  std::vector<std::jthread> helpers;
  for (int worker = 1; worker < WorkerCount(threads); ++worker) helpers.emplace_back(work, worker);
  work(0);
}
