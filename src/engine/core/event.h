#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

using Action = std::function<void()>;

// A call that is safe to keep: it does nothing once `target` is gone. `call` is a member pointer,
// or a function that takes the target first.
//   Bind(manager, &Manager::EnableTool, 4)      Bind(popup, &Node::SetActive, false)
template <std::derived_from<Tracked> T, class Call, class... Args>
Action Bind(T& target, Call call, Args... args) {
  return [ref = Ref<T>(target), call, args...] {
    if (ref) std::invoke(call, *ref, args...);
  };
}

// Listeners, called in the order they were added. A listener bound to a target falls silent when
// the target goes; one that must stop hearing before that keeps the number Add gave it.
class Event {
 public:
  using Listener = std::size_t;

  Listener Add(Action listener) {
    listeners_.push_back({++lastListener_, std::move(listener)});
    return lastListener_;
  }
  template <std::derived_from<Tracked> T, class Call, class... Args>
  Listener Add(T& target, Call call, Args... args) {
    return Add(Bind(target, call, args...));
  }
  // A listener removed while the event is being raised is still called this time.
  void Remove(Listener listener) {
    std::erase_if(listeners_, [listener](const auto& entry) { return entry.first == listener; });
  }
  void Clear() { listeners_.clear(); }
  bool Empty() const { return listeners_.empty(); }

  void Raise() {
    // A copy, since a listener may add or clear listeners.
    for (const auto& [number, listener] : std::vector(listeners_)) listener();
  }

 private:
  std::vector<std::pair<Listener, Action>> listeners_;
  Listener lastListener_ = 0;
};

}  // namespace engine
