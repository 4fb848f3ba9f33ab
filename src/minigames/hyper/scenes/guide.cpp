#include "kit/kit.h"
#include "minigames/hyper/grip_tools.h"
#include "minigames/hyper/level_flow.h"
#include "minigames/hyper/scene_components.h"
#include "minigames/hyper/scenes/parts.h"
#include "minigames/hyper/tools.h"

namespace hyper {
namespace {

// The first target still to treat that is tagged as the tool is.
Node* FirstTargetOf(const Node& tool) {
  for (TagAssigner* tag : FindAll<TagAssigner>()) {
    Node& target = tag->node();
    const auto* collider = target.Get<Collider>();
    if (!target.IsActive() || !collider || !collider->IsLive()) continue;
    if (&target != &tool && !target.IsWithin(tool) && TagsMatch(tool, target)) return &target;
  }
  return nullptr;
}

// Seconds after the finger lifts before the hand shows the way, and before it comes over a tool
// that is busy or already beside its target.
constexpr float kPatience = 0.6f;
constexpr float kBusyPatience = 3.5f;
// In world units: 200 screen pixels.
constexpr float kNearTarget = 2.0f;

}  // namespace

void AddGuide(Node& world) {
  // Where a child takes hold of a tool: the middle of its picture. The hand sets out from there,
  // not from the tool's tip, which may lie at the foot of the picture by the screen's bottom edge,
  // so that the whole hand stays on the screen.
  Node& grip = world.Child("GuideGrip");
  kit::GuideHand& guide = kit::Guide(world);
  guide.pace = {.appears = 0.4f, .setsOut = 1.0f, .arrives = 2.0f, .ends = 2.7f};
  guide.nextMove = [&guide, &grip]() -> kit::GuideHand::Move {
    const LevelFlow* flow = LevelFlow::Running();
    if (!flow || !flow->toolCanWork || flow->HasEnded()) return {};
    Node* tool = flow->ToolInPlay();
    if (!tool || !tool->IsActive()) return {};
    // A tool that holds on to its target is worked where it is; a picker shows its own arrow.
    // The hand waits a while before it comes over a tool so busy, so that it never lands on a
    // tool the child has only just put down.
    if (!flow->ToolCanMove) {
      guide.patience = kBusyPatience;
      return tool->Get<Picker>() ? kit::GuideHand::Move{} : kit::GuideHand::Move{tool};
    }
    Node* target = FirstTargetOf(*tool);
    // With nothing left for it, the tool is about to go: there is nothing to show.
    if (!target) return {};
    // A tool left beside its next target is on its way there: the child is left to go on.
    const bool near = glm::distance(Vec2(tool->Position()), Vec2(target->Position())) < kNearTarget;
    guide.patience = near ? kBusyPatience : kPatience;
    const Vec2 middle = WorldAreaOf(*tool).Centre();
    grip.SetPosition({middle.x, middle.y, tool->Position().z});
    return {&grip, target};
  };
}

}  // namespace hyper
