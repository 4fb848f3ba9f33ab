#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/engine.h"

namespace services {

// For a component that exists once: it is found by type on first use, and null while there is none.
template <class T>
class OneOf {
 public:
  static T* Instance() {
    static Ref<T> instance;
    if (!instance) instance = Find<T>();
    return instance.get();
  }
};

// For the managers: the facade's log.
struct LogsThroughFacade {
  static void log(std::string_view text);
};

// A callback for a provider, which does nothing once its owner is gone. `handler` is a member
// function of the owner, or a lambda, which may then safely capture the owner.
template <class T, class Handler>
auto WhileAlive(T* owner, Handler handler) {
  return [owner = Ref<T>(owner), handler](const auto&... args) {
    if (!owner) return;
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      std::invoke(handler, *owner, args...);
    } else {
      handler(args...);
    }
  };
}

}  // namespace services
