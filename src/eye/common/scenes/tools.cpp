/*
 * Makes tray tools and the kit pieces that go with them. Connect comes last for a tool, once it
 * lies in its final place, as it records the parent and position to return to.
 */
#include "eye/common/scenes/tools.h"

#include "kit/kit.h"
#include "shell/scenes/wiring.h"

namespace eye {

Node& ToolNode(Node& tray, std::string name, float x, Vec2 tip, Vec2 triggerSize) {
  // No picture is needed here: TrayTool puts on the tray's one when it is created.
  Node& tool = tray.Sprite(std::move(name), {}).At(x, kTrayHeight);
  return tool.BoxTrigger(triggerSize, tip).WithBody().WithHitArea({300, 280});
}

void Connect(TrayTool& tool) {
  tool.stationaryParent = tool.node().Parent();
  tool.returnPosition = tool.node().LocalPosition();
  shell::BindToolPointer(tool);
}

GuideHand& AddGuideHand(Node& canvas) { return kit::Guide(canvas, 1.3f); }

Particles& AddSparkles(Node& parent, Vec2 place) {
  Particles& sparkles = kit::SparkleBurst(parent);
  sparkles.node().At(place).Scaled(kKitScale);
  return sparkles;
}

}  // namespace eye
