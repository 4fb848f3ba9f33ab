#pragma once

#include "engine/engine.h"
#include "kit/palette.h"

namespace kit {

struct BarParts {
  Node& root;
  Image& fill;  // its fill amount starts at 0
};

// Bars are 44 high.
BarParts Bar(Node& parent, std::string name, Hue hue = Hue::Green, float width = 320);
// A bar whose end stays round, from 0 to `maximum`. The slider's node is the bar's root.
Slider& SliderBar(Node& parent, std::string name, float maximum, Hue hue = Hue::Green,
                  float width = 320);

}  // namespace kit
