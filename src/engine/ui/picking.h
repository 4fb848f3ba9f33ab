#pragma once

#include <array>

#include "engine/scene/node.h"
#include "engine/ui/pointer_events.h"

namespace engine {

// The topmost node within `scope` that takes the pointer at that screen pixel.
const Node* Pick(const Node& scope, Vec2 pixel);
// The nearest node, from `node` upwards, that handles the event.
const Node* HandlerOf(const Node* node, PointerEvent event);
// The rectangles, in the node's own units, in which it takes the pointer at the moment.
std::array<Rect, 2> PointerAreas(const Node& node);

}  // namespace engine
