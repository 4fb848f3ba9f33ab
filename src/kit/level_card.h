#pragma once

#include "engine/engine.h"
#include "kit/palette.h"

namespace kit {

struct LevelCardOptions {
  Hue hue = Hue::Pink;
  Vec2 size = {200, 230};
  std::string caption = {};
  bool locked = false;  // shows the lock, and the button is not interactable
};

// The button of a level, named "Level<number>". The picture is scaled to fit. Child 1 is the lock,
// which veils the whole card.
Node& LevelCard(Node& parent, int number, const Picture& picture,
                const LevelCardOptions& options = {});
void SetLocked(Node& card, bool locked);

}  // namespace kit
