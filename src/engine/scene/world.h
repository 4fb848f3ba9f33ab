#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// Persistent nodes from this layer up stand for what the platform itself draws over the game, such
// as ads: a read of the game's screen does not see them.
inline constexpr int kPlatformOverlayLayer = 200;

// The tree of nodes, and the life of the components in it.
class World {
 public:
  explicit World(const Clocks& clocks);

  // Two children: the scene, then what persists.
  Node& Root() { return root_; }
  Node& SceneRoot() { return root_.ChildAt(0); }
  Node& Persistent() { return root_.ChildAt(1); }

  // Nothing is created until `build` has wired everything.
  void Build(const Action& build);
  void ClearScene();
  void ClearAll();

  void Welcome(Component& component) { newcomers_.emplace_back(component); }
  // For one that has begun something which its OnDisable must end.
  void CreateNow(Component& component) { Wake({&component}); }
  // Brings the callbacks into line with the switches.
  void MatchSwitch(Component& component);
  void MatchSwitches(Node& node);
  void Doom(Component& component) { doomedComponents_.emplace_back(component); }
  void Doom(Node& node, float delay);

  // The phases of a frame. Those with a `scope` reach only the components within it.
  void CreateNewcomers();
  void StartPending(const Node& scope);
  // `hook` is one of the per-frame hooks: OnPhysicsStep, OnUpdate or OnLateUpdate.
  void Tick(void (Component::*hook)(), const Node& scope);
  void DestroyDoomed();

  // Every created component on an active node, in tree order.
  std::vector<Component*> Listeners();

 private:
  struct DoomedNode {
    Ref<Node> node;
    double due;
  };

  static void Collect(Node& node, std::vector<Component*>& into);
  static void SpreadActivity(Node& node, std::vector<Component*>& changed);
  void Wake(const std::vector<Component*>& components);
  void Remove(Node& node);

  const Clocks& clocks_;
  Node root_{"Root"};
  bool building_ = false;
  std::vector<Ref<Component>> newcomers_;
  std::vector<Ref<Component>> unstarted_;
  // For each per-frame hook, the started components that may still work in it, in the order they
  // started. One found to leave the hook alone leaves its list, so that a frame visits only the
  // components that do something in it, not every component in the scene; one that is gone leaves
  // it when a tick comes across it.
  std::array<std::vector<Ref<Component>>, 3> ticking_;
  std::vector<Ref<Component>> doomedComponents_;
  std::vector<DoomedNode> doomedNodes_;
};

}  // namespace engine
