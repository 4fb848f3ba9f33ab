/*
 * Builds and rearranges the tree of nodes. A parent owns its children through unique pointers, so
 * a move takes the node out with Detach and puts it into another list, with `parent_` set again
 * afterwards. Changes that can affect activity end in a call to the world, which matches the
 * switches; destruction is left to the world as well.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/game.h"

namespace engine {

Node& Node::Child(std::string childName) {
  Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(childName)));
  child.parent_ = this;
  // A new node is switched on, so whether it is active depends on its parent alone.
  child.active_ = active_;
  return child;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  component->node_ = this;
  ++additions_;
  ++lineageChanges;
  Game::Current().world.Welcome(*component);
  return *components_.emplace_back(std::move(component));
}

void Node::ThrowMissing(const char* type) const {
  throw std::logic_error(fmt::format("\"{}\" has no component {}", name, type));
}

Node* Node::Descendant(std::string_view descendantName) {
  for (auto& child : children_) {
    if (child->name == descendantName) return child.get();
    if (Node* found = child->Descendant(descendantName)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  // Taken out of its slot before the erase, which would otherwise destroy the node. The node must
  // have a parent.
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

void Node::SetParent(Node& parent) {
  // A node counts as within itself, so this refuses the node itself as well as its descendants;
  // either would make a cycle that owns itself.
  if (parent.IsWithin(*this)) {
    LogError("\"{}\" cannot go under \"{}\", which is within it", name, parent.name);
    return;
  }
  // Must come before Detach, while `parent_` still leads to the old pose. Under the same parent
  // the pose stays as it is and the node only moves to the end.
  if (&parent != parent_) KeepWorldPoseUnder(parent);
  std::unique_ptr<Node> self = Detach();
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
  ++lineageChanges;
  // KeepWorldPoseUnder writes the pose fields directly, so the cached matrices are marked stale
  // here.
  PoseChanged();
  Game::Current().world.MatchSwitches(*this);
}

int Node::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                          siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  Node& parent = *parent_;
  std::unique_ptr<Node> self = Detach();
  // The index counts the siblings without this node. Of four, BringToFront passes 3; three are
  // left after Detach, so 3 is the end.
  parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.ChildCount()),
                          std::move(self));
  parent_ = &parent;
}

void Node::Persist(int layer) {
  Node& home = Game::Current().world.Persistent();
  persistLayer_ = layer;
  SetParent(home);
  // Stable, so nodes of one layer keep their order: a new node of layer 0 joining layers 0, 0, 2
  // ends up third, before the 2.
  std::ranges::stable_sort(home.children_, {}, [](auto& node) { return node->persistLayer_; });
}

void Node::SetActive(bool on) {
  switchedOn_ = on;
  Game::Current().world.MatchSwitches(*this);
}

void Node::Destroy(float delay) { Game::Current().world.Doom(*this, delay); }

void Node::DestroyAtOnce() {
  SetActive(false);
  Destroy();
}

}  // namespace engine
