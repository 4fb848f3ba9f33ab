#include "kit/kit.h"
#include "minigames/hyper/grip_tools.h"
#include "minigames/hyper/level_flow.h"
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

}  // namespace

void AddGuide(Node& world) {
  kit::GuideHand& guide = kit::Guide(world);
  // Soon after the finger lifts, so that a child who waits is shown the way.
  guide.patience = 0;
  guide.pace = {.appears = 0.4f, .setsOut = 1.0f, .arrives = 2.0f, .ends = 2.7f};
  guide.nextMove = []() -> kit::GuideHand::Move {
    const LevelFlow* flow = LevelFlow::Running();
    if (!flow || !flow->toolCanWork || flow->HasEnded()) return {};
    Node* tool = flow->ToolInPlay();
    if (!tool || !tool->IsActive()) return {};
    // A tool that holds on to its target is worked where it is; a picker shows its own arrow.
    if (!flow->ToolCanMove)
      return tool->Get<Picker>() ? kit::GuideHand::Move{} : kit::GuideHand::Move{tool};
    return {tool, FirstTargetOf(*tool)};
  };
}

}  // namespace hyper
