// Work shared out over threads.
#pragma once

#include <thread>
#include <vector>

// Calls work(worker) for worker 0 .. workers-1, each on a thread of its own (worker 0 on the
// calling thread), and returns when all have returned.
template <class Work>
void RunWorkers(int workers, const Work& work) {
  std::vector<std::jthread> helpers;
  for (int worker = 1; worker < workers; ++worker) helpers.emplace_back(work, worker);
  work(0);
}
