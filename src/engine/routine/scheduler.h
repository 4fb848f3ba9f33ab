#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// Keeps every waiting routine and delayed call. Components are its only callers.
class Scheduler {
 public:
  explicit Scheduler(const Clocks& clocks) : clocks_(clocks) {}

  void Start(Component& owner, MethodId id, Routine routine);
  void Book(Component& owner, MethodId id, float delay, std::optional<float> period, Action call);
  // With no id, all of the owner's.
  void Stop(const Component& owner, std::optional<MethodId> id);
  void Cancel(const Component& owner, std::optional<MethodId> id);
  bool IsRunning(const Component& owner, MethodId id) const;
  bool IsBooked(const Component& owner, MethodId id) const;

  void RunDue();

 private:
  struct Entry {
    bool Live() const { return !ended && owner; }
    bool Matches(const Component& component, std::optional<MethodId> method) const {
      return !ended && owner.get() == &component && (!method || id == *method);
    }

    Ref<Component> owner;
    MethodId id;
    double due = 0;
    std::int64_t since = 0;  // the frame in which it began to wait
    bool ended = false;
  };
  struct Task : Entry {
    Routine routine;
    Routine::Pause pause;
  };
  struct Call : Entry {
    std::optional<float> period;
    Action action;
  };

  bool IsDue(const Entry& entry, Clock clock) const;
  void Resume(Task& task);

  const Clocks& clocks_;
  std::vector<std::unique_ptr<Task>> tasks_;
  std::vector<std::unique_ptr<Call>> calls_;
};

}  // namespace engine
