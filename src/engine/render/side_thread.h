#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// A thread that does one job at a time beside the one that hands it over, which waits for it
// before it reads what the job made.
class SideThread {
 public:
  SideThread() = default;
  SideThread(const SideThread&) = delete;
  ~SideThread();

  // Starts `job` on the thread, which is made the first time.
  void Run(std::function<void()> job);
  // Until the job started last is done.
  void Wait();

 private:
  void Loop();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> job_;
  bool busy_ = false, quitting_ = false;
  std::thread thread_;
};

}  // namespace engine
