#pragma once

#include "dentist/treatment/treatment_tool.h"

namespace dentist {

// The polisher. Its stains do the counting; after the eighth it goes home by itself.
class BrownDirtRemoverTool final : public TreatmentTool {
 public:
  BrownDirtRemoverTool() : TreatmentTool(6) {}

  void CountStain();
  // Ends the turn, whatever is left.
  void MoveBack();

  int proccessedDirtCount = 0;

 private:
  void OnPickedUp() override;
  void OnReleased() override;
  void OnHit(Node& other) override;
  void StopPolishing();
  void SetCorrectSprite();
  Routine ToolAnimationE();
  Routine MoveBackE();
};

// A stain that fades while the polisher is on it, and is gone after three seconds in all.
class BrownDirtCollider final : public Component {
 public:
  Ref<BrownDirtRemoverTool> _brownDirtRemoverTool;
  Ref<Node> hint;
  Event onRubbed, onGone;

 private:
  void OnTriggerBegin(Node& other) override;
  void OnTriggerEnd(Node& other) override;
  Routine DirtRemoveE();

  bool isCollided = false;
  int count = 0;
};

}  // namespace dentist
