/*
 * Moves a picture between draw layers by reordering it among its siblings, keeping the layer's
 * name and the place to return to in a component added on first use.
 */
#include "minigames/hyper/sorting_layer.h"

namespace hyper {

void SetSortingLayer(Node& picture, std::string_view layer) {
  auto* sorting = picture.Get<SortingLayer>();
  if (!sorting) sorting = &picture.Add<SortingLayer>();
  if (sorting->name == layer) return;
  const bool wasMoving = sorting->name == kMovingLayer;
  sorting->name = std::string(layer);
  if (!picture.Parent()) return;
  if (layer == kMovingLayer) {
    sorting->home = picture.SiblingIndex();
    picture.BringToFront();
  } else if (wasMoving) {
    // Siblings may have left meanwhile, so the place is capped: home 4 with three children gives
    // 2.
    picture.SetSiblingIndex(std::min(sorting->home, picture.Parent()->ChildCount() - 1));
  }
}

void KeepMovingOnTop(Node& parent) {
  std::vector<Node*> moving;
  for (int i = 0; i < parent.ChildCount(); ++i) {
    if (SortingLayerOf(parent.ChildAt(i)) == kMovingLayer) moving.push_back(&parent.ChildAt(i));
  }
  // Moved only after the walk, since each move shifts the children's indices; going in order keeps
  // their order among themselves.
  for (Node* picture : moving) picture->BringToFront();
}

std::string_view SortingLayerOf(const Node& picture) {
  const auto* sorting = picture.Get<SortingLayer>();
  return sorting ? std::string_view(sorting->name) : kDefaultLayer;
}

Node* FirstPictureIn(Node& node) {
  if (node.Get<Image>()) return &node;
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (Node* found = FirstPictureIn(node.ChildAt(i))) return found;
  }
  return nullptr;
}

}  // namespace hyper
