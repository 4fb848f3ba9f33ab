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

// Listeners, called in the order they were added.
class Event {
 public:
  void Add(Action listener) { listeners_.push_back(std::move(listener)); }
  template <std::derived_from<Tracked> T, class Call, class... Args>
  void Add(T& target, Call call, Args... args) {
    Add(Bind(target, call, args...));
  }
  void Clear() { listeners_.clear(); }
  bool Empty() const { return listeners_.empty(); }

  void Raise() {
    // A copy, since a listener may add or clear listeners.
    for (const Action& listener : std::vector(listeners_)) listener();
  }

 private:
  std::vector<Action> listeners_;
};

}  // namespace engine
