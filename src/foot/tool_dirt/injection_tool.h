#pragma once

#include "foot/tool_dirt/dirt_tool.h"

namespace foot::tool_dirt {

// The syringe: it sticks in a boil, and a press on it draws the boil out.
class InjectionToolScript final : public DirtTool {
 public:
  // Bound to the player's press on the syringe.
  void StartSucking();
  bool IsStuck() const { return thisGameObjectMoveTool_Controller->isOnDirt && !isSucking; }

  Ref<Node> GO_medicine;
  Ref<Node> GO_InjectionStick;
  Vec3 injectionStickTweenPosition;
  Ref<Node> thisDirt;
  bool isSucking = false;
  Ref<Image> medicineImage;
  Vec3 defaultStickPosition;

 private:
  void OnTriggerBegin(Node& other) override;
  Routine Waiting();
  Routine StartDirtAnimationRoutine();
  Routine AnimateSucktion();
  Routine DoneRemovingDirt();

  // How long it takes to empty on its way home, which takes half a second.
  static constexpr float kEmptying = 0.2f;
};

}  // namespace foot::tool_dirt
