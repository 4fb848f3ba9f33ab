#pragma once

#include <optional>

#include "engine/engine.h"

namespace playthrough {

// Every node below the root, in tree order.
void ForEachNode(const std::function<void(const Node&)>& visit);
std::vector<const Node*> ActiveNodesWhere(const std::function<bool(const Node&)>& wanted);

// The node that would get a press at that pixel.
const Node* HandlerAt(Vec2 pixel);

struct Reach {
  std::optional<Vec2> point;
  std::string_view obstacle;  // why there is none
};
// The largest area of the node and its active parts that takes the pointer, on the screen, but for
// those that cover the whole screen, such as a popup's shade.
std::optional<Rect> LargestPointerArea(const Node& node);
// Where a finger can press the node.
Reach ReachFor(const Node* node);

}  // namespace playthrough
