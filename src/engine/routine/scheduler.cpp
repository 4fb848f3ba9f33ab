/*
 * Runs routines and delayed calls for components against the frame clocks. Starting a routine runs
 * its first stretch at once, while a booked call waits; after that, RunDue goes through the calls,
 * then the routines, and runs what is due. Stopping only sets a flag that the later checks honour;
 * flagged entries, and those whose owner is gone, are freed at the end of the pass. Entries live
 * on the heap, so references to them hold while the lists grow.
 */
#include "engine/routine/scheduler.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {

void Scheduler::Start(Component& owner, MethodId id, Routine routine) {
  if (!owner.node().IsActive()) {
    LogDebug("a routine was not started on the inactive \"{}\"", owner.node().name);
    return;
  }
  Task& task = *tasks_.emplace_back(new Task{{owner, id}, std::move(routine), {}});
  // Resume reads the next wait back from `task.pause`, so the promise must point there before the
  // routine first runs.
  task.routine.handle_.promise().pause = &task.pause;
  task.pause.resume = task.routine.handle_;
  Resume(task);
}

void Scheduler::Book(Component& owner, MethodId id, float delay, std::optional<float> period,
                     Action call) {
  calls_.emplace_back(
      new Call{{owner, id, clocks_.scaled + delay, clocks_.frame}, period, std::move(call)});
}

// Entries are only marked here, since the one being stopped may be the one that is running.
void Scheduler::Stop(const Component& owner, std::optional<MethodId> id) {
  for (auto& task : tasks_) task->ended |= task->Matches(owner, id);
}

void Scheduler::Cancel(const Component& owner, std::optional<MethodId> id) {
  for (auto& call : calls_) call->ended |= call->Matches(owner, id);
}

bool Scheduler::IsRunning(const Component& owner, MethodId id) const {
  return std::ranges::any_of(tasks_, [&](auto& task) { return task->Matches(owner, id); });
}

bool Scheduler::IsBooked(const Component& owner, MethodId id) const {
  return std::ranges::any_of(calls_, [&](auto& call) { return call->Matches(owner, id); });
}

void Scheduler::RunDue() {
  // By index, since running one entry may append others.
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    Call& call = *calls_[i];
    // A late frame catches up on a repeating call: with a period of 0.5, due at 1.0 and the clock
    // at 2.1, it runs for 1.0, 1.5 and 2.0 and is next due at 2.5.
    while (IsDue(call, Clock::Scaled)) {
      // Settled before the action runs, so that a call with no period, or one of zero or less,
      // runs once and no longer counts as booked inside its own action.
      call.ended = call.period.value_or(0) <= 0;
      call.due += call.period.value_or(0);
      Guarded(call.owner->node().name, call.action);
    }
  }
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    if (IsDue(*tasks_[i], tasks_[i]->pause.wait.clock)) Resume(*tasks_[i]);
  }
  std::erase_if(calls_, [](auto& call) { return !call->Live(); });
  std::erase_if(tasks_, [](auto& task) { return !task->Live(); });
}

bool Scheduler::IsDue(const Entry& entry, Clock clock) const {
  return entry.Live() && entry.since < clocks_.frame &&
         clocks_.Read(clock) >= entry.due - kTimeTolerance;
}

void Scheduler::Resume(Task& task) {
  // IsDue wants an earlier frame than the current one, so even a wait of zero seconds lasts until
  // the next frame.
  task.since = clocks_.frame;
  task.pause.resume();
  // Counted from the time of this resumption, not from the old due time: a wait of 0.5 begun at
  // 1.02 ends at 1.52. The wait also picks the clock.
  task.due = clocks_.Read(task.pause.wait.clock) + task.pause.wait.seconds;
  if (task.routine.handle_.done()) {
    task.ended = true;
    Guarded(task.owner->node().name, [&] { task.routine.await_resume(); });
  }
}

}  // namespace engine
