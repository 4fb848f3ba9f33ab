#include "heart/popups/popup_tools.h"

#include "heart/common/tool_sequencer.h"

namespace heart {

void PopupSequencer::CheerAt(const Node& place) {
  FinishParticles->node().SetPosition(place.Position());
  FinishParticles->Play();
  onStepDone.Raise();
}

void PopupSequencer::BringIn(Vec3 slot, float seconds) {
  MoveTo(*tool, slot, {.time = seconds, .ease = Ease::OutBack, .local = true});
  PlayOn(*ToolEnableParticle, *tool, {0, 0, -10});
  tool->image().color = {};
}

void PopupTool::Drag() {
  // A finger that stayed down while the tool went back to the tray picks it up again.
  if (moving_tool && !moving_tool->IsSwitchedOn()) BeginDrag();
  DragTool::Drag();
}

void GlideTo(Node& tool, Landing landing, float seconds) {
  MoveTo(tool, landing.position, Steadily(seconds));
  RotateTo(tool, {0, 0, landing.degrees}, Steadily(seconds));
}

}  // namespace heart
