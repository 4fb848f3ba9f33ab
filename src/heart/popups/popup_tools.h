#pragma once

#include "heart/common/hand_guide.h"
#include "heart/transplant/tools/tray_tool.h"

namespace heart {

// What the managers of the heart-block and valve operations share.
class PopupSequencer : public HandGuide {
 public:
  // Sparkles where a piece of the work has been done.
  void CheerAt(const Node& place);

  Nodes tools;
  Ref<Particles> FinishParticles;
  Ref<Particles> ToolEnableParticle;
  Event onStepDone;

 protected:
  // Slides `tool` into its place in the tray.
  void BringIn(Vec3 slot, float seconds);

  Ref<Node> tool;  // the one handed over last
};

// A tool of those two operations. Most are locked while they work and then handed back.
class PopupTool : public DragTool {
 public:
  void Drag() override;
};

// A straight, steady tween in the parent's space.
inline TweenOptions Steadily(float seconds) {
  return {.time = seconds, .ease = Ease::Linear, .local = true};
}
// Moves and turns the tool, steadily.
void GlideTo(Node& tool, Landing landing, float seconds);

}  // namespace heart
