/*
 * Passes one job at a time to a worker thread: a mutex guards the job and both flags, and one
 * condition variable signals both new work and its end.
 */
#include "engine/render/side_thread.h"

#include <utility>

namespace engine {

SideThread::~SideThread() {
  if (!thread_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    quitting_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void SideThread::Run(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    job_ = std::move(job);
    busy_ = true;
  }
  if (!thread_.joinable()) thread_ = std::thread(&SideThread::Loop, this);
  changed_.notify_all();
}

void SideThread::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !busy_; });
}

void SideThread::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return quitting_ || (busy_ && job_); });
    // Checked before the job is taken, so quitting drops one not yet begun, while one under way
    // finishes first.
    if (quitting_) return;
    std::function<void()> job = std::exchange(job_, {});
    lock.unlock();
    job();
    lock.lock();
    // Cleared only after the job returns, so Wait covers its whole run.
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace engine
