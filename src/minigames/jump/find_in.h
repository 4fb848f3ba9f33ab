#pragma once

#include "engine/engine.h"

namespace jump {

// The first component of its type on `root` or below it, active or not.
template <class T>
T* FindIn(Node& root) {
  if (T* found = root.Get<T>()) return found;
  for (int i = 0; i < root.ChildCount(); ++i) {
    if (T* found = FindIn<T>(root.ChildAt(i))) return found;
  }
  return nullptr;
}

}  // namespace jump
