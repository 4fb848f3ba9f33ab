#pragma once

#include "engine/engine.h"

namespace foot {

// The kidney dish that pulled-out things go into. Its position tweener, played forward, slides
// it out of the basin onto the blanket at the basin's left; played back, it slides in again. It
// is seen only out of the basin, so that it never hangs over the screen's edge, and never shows
// once the basin has gone at the level's end. The dish's picture and trigger lie round `middle`
// in the node's frame, where the things put on it are placed.
Node& AddKidneyDish(Node& stage, Vec2 middle = {0, 0});

}  // namespace foot
