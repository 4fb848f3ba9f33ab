#pragma once

#include "engine/engine.h"

namespace hyper {

// Pictures are drawn in the order of the tree. A picture put on the moving layer is drawn over the
// rest of its parent's pictures, as a tool's jaw over the piece it holds; put back on the default
// layer, it takes its old place again.
inline constexpr std::string_view kMovingLayer = "Moving";
inline constexpr std::string_view kDefaultLayer = "Default";

class SortingLayer final : public Component {
 public:
  std::string name{kDefaultLayer};
  // Its place among its siblings while on the default layer.
  int home = 0;
};

void SetSortingLayer(Node& picture, std::string_view layer);
// After a picture has joined `parent`, its children on the moving layer come over it again.
void KeepMovingOnTop(Node& parent);
// The layer a picture is on: the default one until it is put on another.
std::string_view SortingLayerOf(const Node& picture);
// The first node with a picture: `node` itself or the first of its descendants.
Node* FirstPictureIn(Node& node);

}  // namespace hyper
