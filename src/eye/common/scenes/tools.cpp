#include "eye/common/scenes/tools.h"

#include "kit/kit.h"

namespace eye {

Node& ToolNode(Node& tray, std::string name, float x, Vec2 tip, Vec2 triggerSize) {
  Node& tool = tray.Sprite(std::move(name), {}).At(x, kTrayHeight);
  return tool.BoxTrigger(triggerSize, tip).WithBody().WithHitArea({300, 280});
}

void Connect(TrayTool& tool) {
  tool.stationaryParent = tool.node().Parent();
  tool.returnPosition = tool.node().LocalPosition();
  PointerEvents& pointer = tool.node().Pointer();
  pointer.onDown.Add(tool, &TrayTool::ObjectPointerDown);
  pointer.onBeginDrag.Add(tool, &TrayTool::ObjectBeginDrag);
  pointer.onDrag.Add(tool, &TrayTool::ObjectDrag);
  pointer.onEndDrag.Add(tool, &TrayTool::ObjectEndDrag);
  pointer.onUp.Add(tool, &TrayTool::ObjectPointerUp);
}

GuideHand& AddGuideHand(Node& canvas) {
  Node& guide = canvas.Child("Guide");
  kit::HintHand(guide).Scaled(1.3f).Hidden();
  return guide.Add<GuideHand>();
}

Particles& AddSparkles(Node& parent, Vec2 place) {
  Particles& sparkles = kit::SparkleBurst(parent);
  sparkles.node().At(place).Scaled(kKitScale);
  return sparkles;
}

}  // namespace eye
