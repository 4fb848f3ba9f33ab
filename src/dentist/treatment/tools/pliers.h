#pragma once

#include "dentist/treatment/treatment_tool.h"

namespace dentist {

// The dish that slides in for the black tooth.
class BlackDirtTray final : public Component {
 public:
  void TweenEnable() { _tweenPosition->SetEnabled(true); }
  void Dirt() { dirt->SetActive(true); }

  Ref<PositionTweener> _tweenPosition;
  Ref<Node> dirt;
};

// Pulls the black tooth and carries it to its dish, then brings the new tooth. The turn is passed
// on by the gap, once that is filled.
class PlasBlackDirtTool final : public TreatmentTool {
 public:
  PlasBlackDirtTool() : TreatmentTool(2) {}

  bool IsCarrying() const override { return haveAlreadyLeaf; }

  Ref<BlackDirtTray> _blackDirtTray;
  Ref<Node> teethTray;

 private:
  void OnPickedUp() override { Sounds().PlayButtonTapSound(); }
  void OnHit(Node& other) override;
  void Grip(Node& tooth);
  Routine MoveBackE();

  bool haveAlreadyLeaf = false;
};

// The new tooth, which vanishes when it touches the gap.
class TeethAttachBack final : public Component {
 public:
  void ObjectDrag();
  void ObjectPointerUp();

  bool canMove = true;

 private:
  void OnCreate() override { stationartyPos = node().LocalPosition(); }
  void OnTriggerBegin(Node& other) override;

  Vec3 stationartyPos;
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
