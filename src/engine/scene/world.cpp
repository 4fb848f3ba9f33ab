/*
 * Drives components through creation, enabling, starting, per-frame hooks and destruction. New
 * components wait in newcomers_ until Wake creates and enables them; those awake but not started
 * wait in unstarted_, and starting one puts it on the ticking_ lists that Tick walks. Doomed
 * components and nodes wait for DestroyDoomed. Hooks can change the world while a list is being
 * walked, so the loops swap lists out, go by index or read references again.
 */
#include "engine/scene/world.h"

#include <bit>

#include "engine/core/log.h"

namespace engine {
namespace {

// Hooks are called through here, so that Guarded gets the name of the node along with the call.
void Call(Component& component, void (Component::*hook)()) {
  Guarded(component.node().name, [&] { (component.*hook)(); });
}

}  // namespace

World::World(const Clocks& clocks) : clocks_(clocks) {
  root_.Child("Scene");
  root_.Child("Persistent");
}

void World::Build(const Action& build) {
  building_ = true;
  Guarded("the scene's builder", build);
  building_ = false;
  // Collect finds the newcomers along with everything else in the tree, so their separate list
  // would only name them a second time.
  newcomers_.clear();
  std::vector<Component*> components;
  Collect(root_, components);
  Wake(components);
}

void World::ClearScene() {
  while (SceneRoot().ChildCount() > 0) Remove(SceneRoot().ChildAt(0));
}

void World::ClearAll() {
  ClearScene();
  while (Persistent().ChildCount() > 0) Remove(Persistent().ChildAt(0));
}

void World::MatchSwitch(Component& component) {
  // A component not yet created gets neither callback. awake_ flips before the hook runs, so a
  // nested call from inside the hook finds the state already matched and does not repeat it.
  if (!component.created_ || component.awake_ == component.IsLive()) return;
  component.awake_ = !component.awake_;
  if (component.awake_ && !component.started_) unstarted_.emplace_back(component);
  Call(component, component.awake_ ? &Component::OnEnable : &Component::OnDisable);
}

void World::MatchSwitches(Node& node) {
  std::vector<Component*> changed;
  SpreadActivity(node, changed);
  if (node.active_) return Wake(changed);
  // Routines stop on all the changed components before the first OnDisable runs, so no OnDisable
  // sees a sibling's routine still going.
  for (Component* component : changed) component->StopAllRoutines();
  for (Component* component : changed) MatchSwitch(*component);
}

void World::SpreadActivity(Node& node, std::vector<Component*>& changed) {
  const bool active = node.switchedOn_ && (!node.parent_ || node.parent_->active_);
  // A node whose state stays the same ends the walk, since its descendants depend on it and on
  // their own switches. A child switched off by itself therefore stays inactive when its parent
  // comes on.
  if (active == node.active_) return;
  node.active_ = active;
  for (auto& component : node.components_) changed.push_back(component.get());
  for (auto& child : node.children_) SpreadActivity(*child, changed);
}

void World::Wake(const std::vector<Component*>& components) {
  if (building_) return;
  for (Component* component : components) {
    // A component on an inactive node stays uncreated; MatchSwitches brings it back here once its
    // node becomes active.
    if (component->created_ || !component->node().IsActive()) continue;
    component->created_ = true;
    Call(*component, &Component::OnCreate);
  }
  // Enabling is a second pass, so that every OnCreate of the batch has run before the first
  // OnEnable.
  for (Component* component : components) MatchSwitch(*component);
}

void World::CreateNewcomers() {
  while (!newcomers_.empty()) {
    std::vector<Component*> components;
    // The list is emptied before any hook runs. Components that hooks add go into the fresh list
    // and are taken by the next round of the loop.
    for (const auto& newcomer : std::exchange(newcomers_, {})) {
      if (newcomer) components.push_back(newcomer.get());
    }
    Wake(components);
  }
}

void World::StartPending(const Node& scope) {
  CreateNewcomers();
  // By index, since one start may wake further components.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].get();
    // A component switched off and on again before its start is listed twice; started_ makes the
    // second entry do nothing.
    if (!component || component->started_ || !component->awake_) continue;
    if (!component->node().IsWithin(scope)) continue;
    component->started_ = true;
    // It joins all three hook lists at first; Tick later takes it off those whose hook it leaves
    // alone.
    for (auto& ticking : ticking_) ticking.emplace_back(component);
    Call(*component, &Component::OnStart);
    CreateNewcomers();
  }
  // Awake components outside the scope stay listed for a later call. One that has gone to sleep is
  // dropped, and MatchSwitch lists it again when it wakes.
  std::erase_if(unstarted_, [](auto& ref) { return !ref || ref->started_ || !ref->awake_; });
}

void World::Tick(void (Component::*hook)(), const Node& scope) {
  const bool everywhere = &scope == &root_;
  const std::uint8_t bit = Component::BitOf(hook);
  if (bit == 0) return LogError("only the per-frame hooks are ticked");
  // The position of the hook's single bit is its list: bit 4 gives index 2.
  auto& visited = ticking_[std::countr_zero(bit)];
  bool leftSome = false;
  for (const auto& ref : visited) {
    Component* component = ref.get();
    if (!component || (component->leftAlone_ & bit)) {
      leftSome = true;
      continue;
    }
    if (!component->awake_) continue;
    if (everywhere || component->node().IsWithin(scope)) Call(*component, hook);
    // The hook may have ended its own component.
    const Component* after = ref.get();
    leftSome = leftSome || !after || (after->leftAlone_ & bit);
  }
  if (leftSome)
    std::erase_if(visited, [bit](auto& ref) { return !ref || (ref->leftAlone_ & bit); });
  CreateNewcomers();
}

void World::Doom(Node& node, float delay) {
  doomedNodes_.push_back({node, clocks_.scaled + delay});
}

void World::DestroyDoomed() {
  // Components doomed by the hooks below land in a new list and wait for the next call.
  for (const auto& ref : std::exchange(doomedComponents_, {})) {
    if (!ref) continue;
    ref->SetEnabled(false);
    if (ref->created_) Call(*ref, &Component::OnDestroy);
    std::erase_if(ref->node().components_,
                  [gone = ref.get()](auto& component) { return component.get() == gone; });
    ++Node::lineageChanges;
  }
  for (std::size_t i = 0; i < doomedNodes_.size(); ++i) {
    // Copied, and the loop goes by index, because hooks run by Remove may doom more nodes and move
    // the vector's storage.
    const DoomedNode doomed = doomedNodes_[i];
    if (doomed.node && clocks_.scaled >= doomed.due - kTimeTolerance) Remove(*doomed.node);
  }
  // Nodes not yet due still have a live reference and stay for a later frame.
  std::erase_if(doomedNodes_, [](auto& doomed) { return !doomed.node; });
}

void World::Remove(Node& node) {
  // Switching off comes before OnDestroy, and both before Detach, so the hooks still find the node
  // in its place in the tree.
  node.SetActive(false);
  std::vector<Component*> components;
  Collect(node, components);
  for (Component* component : components) {
    if (component->created_) Call(*component, &Component::OnDestroy);
  }
  node.Detach();
}

void World::Collect(Node& node, std::vector<Component*>& into) {
  for (auto& component : node.components_) into.push_back(component.get());
  for (auto& child : node.children_) Collect(*child, into);
}

std::vector<Component*> World::Listeners() {
  std::vector<Component*> components;
  Collect(root_, components);
  std::erase_if(components, [](Component* c) { return !c->created_ || !c->node().IsActive(); });
  return components;
}

}  // namespace engine
