/*
 * Builds the level table and looks up entries by level number, counted from 1.
 */
#include "minigames/jump/levels.h"

#include <algorithm>

namespace jump {

const Levels& LevelManager::Entry(int levelNumber) const {
  const int last = static_cast<int>(_Levels.size()) - 1;
  // With 20 levels, number 25 gives index 24, clamped to 19: 100 platforms.
  return _Levels.at(std::clamp(levelNumber - 1, 0, last));
}

LevelManager ShippedLevels(int count) {
  LevelManager levels;
  for (int i = 0; i < count; ++i) {
    levels._Levels.push_back({"Level: " + std::to_string(i + 1), 5 * (i + 1)});
  }
  return levels;
}

}  // namespace jump
