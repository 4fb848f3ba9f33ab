#pragma once

#include "dentist/treatment/tools/gripping_tool.h"

namespace dentist {

// The dish that slides in for the black tooth.
class BlackDirtTray final : public SlidingDish {
 public:
  void Dirt() { dirt->SetActive(true); }

  Ref<Node> dirt;
};

// Pulls the black tooth and carries it to its dish, then brings the new tooth. The turn is passed
// on by the gap, once that is filled.
class PlasBlackDirtTool final : public GrippingTool {
 public:
  PlasBlackDirtTool() : GrippingTool(2, "BlackDirtCollider", "BlackDirtTrayCollider") {}

  Ref<BlackDirtTray> _blackDirtTray;
  Ref<Node> teethTray;

 private:
  void OnPickedUp() override { Sounds().PlayButtonTapSound(); }
  void Grip(Node& tooth) override;
  void Drop() override;
  Routine MoveBackE();
};

// The new tooth, which vanishes when it touches the gap.
class TeethAttachBack final : public shell::DragTool {
 public:
  void ObjectBeginDrag();
  void ObjectDrag();
  void ObjectPointerUp();

  bool canMove = true;

 private:
  void OnCreate() override {
    shell::DragTool::OnCreate();
    stationartyPos = node().LocalPosition();
  }
  void OnTriggerBegin(Node& other) override;

  Vec3& stationartyPos = slotPosition;
};

// The gap, whose own tooth pops in when the new one touches it.
class TeethAttach final : public Component {
 public:
  Ref<Node> tray;
  Ref<GameplayMainManager> _gameplayMainManager;
  Event onFitted;

 private:
  void OnTriggerBegin(Node& other) override;
  Routine Fit();
};

}  // namespace dentist
