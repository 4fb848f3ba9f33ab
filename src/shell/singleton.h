#pragma once

#include "engine/engine.h"

namespace shell {

// A component of which a scene holds one.
template <class T>
class Singleton : public Component {
 public:
  // Null when no active node has one.
  static T* Instance() {
    if (!instance) instance = Find<T>();
    return instance.get();
  }

 private:
  static inline Ref<T> instance;
};

// For the OnCreate of a component that lasts the whole run: the first becomes `instance` and
// survives scene loads, and a later one destroys its node. True for the first.
template <class T>
bool KeepFirst(T& created, Ref<T>& instance) {
  if (instance) {
    created.node().DestroyAtOnce();
    return false;
  }
  instance = created;
  created.node().Persist();
  return true;
}

}  // namespace shell
