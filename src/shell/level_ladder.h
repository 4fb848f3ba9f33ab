#pragma once

#include <span>

#include "engine/engine.h"

namespace shell {

// A clinic's levels, numbered from 1, each opened by a stored key that the one before it earns.
struct LevelLadder {
  // The first level always is, and so are those of `openFromStart`.
  bool IsOpen(int level) const;
  // Stores the key that `level` earns. A level with no key after it earns nothing.
  void OpenAfter(int level) const;
  // The mark of the skill bar: the highest level that has earned its key, but at most `most`.
  int HighestPassed(int most) const;
  // Locks the kit's level cards, the first being level 1's, whose levels are not open.
  void LockClosed(std::span<const Ref<Node>> cards) const;

  void LogStarted(int level) const;
  void LogCompleted(int level) const;

  const char* event;                       // the analytics event
  std::span<const std::string_view> keys;  // of levels 2 and up
  std::span<const int> openFromStart = {};
};

}  // namespace shell
