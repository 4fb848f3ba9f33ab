#pragma once

#include <string>
#include <vector>

namespace jump {

struct Levels {
  std::string LevelName;
  // The platforms after the start platform, and so the landings that win the level.
  int totalBlocks = 5;
};

// The game's levels. A level number past the end plays the last entry, one below 1 the first.
struct LevelManager {
  const Levels& Entry(int levelNumber) const;

  std::vector<Levels> _Levels;
};

// Level n is called "Level: n" and has 5n platforms.
LevelManager ShippedLevels(int count = 20);

}  // namespace jump
