#include "dentist/common/scenes/tool_builder.h"

#include "dentist/common/guide_hand.h"
#include "kit/kit.h"

namespace dentist {

Node& AddToolNode(Node& parent, const ToolLook& look) {
  Node& tool = parent.Sprite(look.name, look.inTray);
  tool.BoxTrigger(look.tipSize, look.tip).WithBody().WithHitArea(look.grabSize);
  tool.Require<Collider>().SetEnabled(false);
  kit::Pulse(tool, 1.14f, 0.45f).SetEnabled(false);
  return tool;
}

void WireTool(DragTool& tool, const ToolLook& look) {
  tool.spriteOfStationaryTool = look.inTray;
  tool.spriteOfMovableTool = look.held;
  tool.spriteOfMovableTool2 = look.working;
  PointerEvents& pointer = tool.node().Pointer();
  pointer.onDown.Add(tool, &DragTool::ObjectPointerDown);
  pointer.onBeginDrag.Add(tool, &DragTool::ObjectBeginDrag);
  pointer.onDrag.Add(tool, &DragTool::ObjectDrag);
  pointer.onEndDrag.Add(tool, &DragTool::ObjectEndDrag);
  pointer.onUp.Add(tool, &DragTool::ObjectPointerUp);
}

Node& AddFinishParticle(Node& parent, Vec2 place, Vec2 area) {
  Node& finish = parent.Child("FinishParticle").At(place).Hidden();
  kit::SparkleBurst(finish).style.playOnEnable = true;
  kit::Twinkles(finish, area).style.duration = 1.2f;
  return finish;
}

void AddGuideHand(Node& parent, Node& tool, std::string targetTag, std::function<bool()> wanted) {
  auto& guide = parent.Child("Guide").Add<GuideHand>();
  guide.hand = kit::HintHand(guide.node()).Hidden();
  guide.tool = tool;
  guide.targetTag = std::move(targetTag);
  guide.wanted = std::move(wanted);
}

void AddGuideHand(Node& parent, DragTool& tool, std::string targetTag) {
  AddGuideHand(parent, tool.node(), std::move(targetTag),
               [tool = Ref(tool)] { return tool->IsWaiting(); });
}

}  // namespace dentist
