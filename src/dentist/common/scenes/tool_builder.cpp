/*
 * Builds draggable tools and what goes with them: the finish sparkles and the guiding hand.
 * `AddToolNode` makes the node, after which `WireTool` sets up the DragTool component added to it.
 * The hand asks a stored function for its next move, so it follows the tool's state without being
 * told of changes.
 */
#include "dentist/common/scenes/tool_builder.h"

#include "kit/kit.h"
#include "shell/scenes/wiring.h"

namespace dentist {
namespace {

Node* WaitingTarget(const std::string& tag) {
  // An empty tag would match every node whose own tag is empty.
  if (tag.empty()) return nullptr;
  return FindNodeWhere([&](Node& node) {
    const Collider* trigger = node.tag == tag ? node.Get<Collider>() : nullptr;
    return trigger && trigger->IsEnabled();
  });
}

}  // namespace

Node& AddToolNode(Node& parent, const ToolLook& look) {
  Node& tool = parent.Sprite(look.name, look.inTray);
  tool.BoxTrigger(look.tipSize, look.tip).WithBody().WithHitArea(look.grabSize);
  // Off from the start, so that a tool lying in the tray touches no target.
  tool.Require<Collider>().SetEnabled(false);
  kit::Pulse(tool, 1.14f, 0.45f).SetEnabled(false);
  return tool;
}

void WireTool(DragTool& tool, const ToolLook& look) {
  tool.spriteOfStationaryTool = look.inTray;
  tool.spriteOfMovableTool = look.held;
  tool.spriteOfMovableTool2 = look.working;
  shell::BindToolPointer(tool);
}

Node& AddFinishParticle(Node& parent, Vec2 place, Vec2 area) {
  Node& finish = parent.Child("FinishParticle").At(place).Hidden();
  kit::SparkleBurst(finish).style.playOnEnable = true;
  kit::Twinkles(finish, area).style.duration = 1.2f;
  return finish;
}

void AddGuideHand(Node& parent, Node& tool, std::string targetTag, std::function<bool()> wanted) {
  kit::GuideHand& guide = kit::Guide(parent);
  guide.pace = {.appears = 0.6f, .ends = 2.9f, .resumes = 0.6f};
  // The closure outlives this call, so it holds copies and a Ref, and tests the Ref before using
  // the tool.
  guide.nextMove = [tool = Ref(tool), targetTag, wanted]() -> kit::GuideHand::Move {
    if (!tool || !tool->IsActive() || !wanted()) return {};
    return {tool.get(), WaitingTarget(targetTag)};
  };
}

void AddGuideHand(Node& parent, DragTool& tool, std::string targetTag) {
  AddGuideHand(parent, tool.node(), std::move(targetTag),
               [tool = Ref(tool)] { return tool->IsWaiting() && !tool->OtherAtWork(); });
}

}  // namespace dentist
