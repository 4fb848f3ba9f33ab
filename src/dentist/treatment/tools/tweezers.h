#pragma once

#include "dentist/treatment/tools/gripping_tool.h"

namespace dentist {

// The dish that slides in for what the tweezers pull out.
class PieceTray : public SlidingDish {
 public:
  void Leaf1() { leaves[0]->SetActive(true); }
  void Leaf2() { leaves[1]->SetActive(true); }
  void Leaf3() { leaves[2]->SetActive(true); }

  std::array<Ref<Node>, 3> leaves;  // hidden until they are dropped
};

class LeafDirtTray final : public PieceTray {};
class WoodDirtTray final : public PieceTray {};

// Lifts the pieces named "1", "2" and "3" into the dish, one at a time.
class Tweezers : public GrippingTool {
 public:
  Ref<PieceTray> tray;
  std::array<Ref<Node>, 3> pieceHints;  // within `hint`
  int leafCount = 0;
  Event onDropped;

 protected:
  using GrippingTool::GrippingTool;

  virtual void PlayGripSound() = 0;
  virtual void PlayDropSound() = 0;
  virtual Routine MoveBackE() = 0;

 private:
  void Grip(Node& piece) override;
  void Drop() override;
  Routine LeafDropE();

  std::string leafName;
};

// Its turn begins only when the gum's close-up has closed.
class TweezerLeafTool final : public Tweezers {
 public:
  TweezerLeafTool() : Tweezers(1, "LeafCollider", "LeafTrayCollider") { canMove = false; }
  void EnableTween() override;

 private:
  void OnLateUpdate() override;
  void OnPickedUp() override { Sounds().PlayTweezerPick(); }
  void PlayGripSound() override;
  void PlayDropSound() override { Sounds().PlayTweezerBugPlate(); }
  Routine MoveBackE() override;
};

class TweezerWoodTool final : public Tweezers {
 public:
  TweezerWoodTool() : Tweezers(10, "WoodCollider", "WoodTrayCollider") {}

 private:
  void OnPickedUp() override { Sounds().PlayButtonTapSound(); }
  void PlayGripSound() override { Sounds().PlayCatchingBugsSound(); }
  void PlayDropSound() override { Sounds().PlayCatchingBugsSound(); }
  Routine MoveBackE() override;
};

}  // namespace dentist
