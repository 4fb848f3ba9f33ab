#pragma once

#include "engine/engine.h"
#include "kit/kit.h"

namespace foot {

// What a level's card says and its colour, the same wherever the card is shown.
struct LevelLook {
  const char* caption;
  kit::Hue hue;
};
const LevelLook& LookOfLevel(int level);

void BuildSelection(Scene& scene);

class PanelNavigation;

// The two arrows that turn a picker's pages.
void AddArrows(Node& screen, PanelNavigation& navigation);

// A title of one node a letter, whose letters hop one after another.
Node& AddHoppingTitle(Node& parent, std::string_view text);

}  // namespace foot
