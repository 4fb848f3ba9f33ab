#pragma once

#include "foot/shell/surgery_tool.h"

namespace foot {

// The syringe of level 2: two infections, two taps each, refilled between them.
class G2InjcetionScript final : public SurgeryTool {
 public:
  G2InjcetionScript() { FinalPos = {72, -1, 0}; }
  void OnClick();

  Ref<Image> injection;
  std::vector<Picture> injectionSprite;  // after the second tap, the first, and refilled
  int count = 2;
  int infectionCount = 1;
  bool isClicked = true;
  Ref<Node> infection;
  Ref<Node> tray;
  Ref<Node> cotton;  // the next tool

 private:
  void OnBeginDrag() override { node().SetLocalRotation({0, 0, 0}); }
  void OnEndDrag() override { node().SetLocalRotation({0, 0, 70}); }
  void OnContact(Node& other) override;
  Routine BoolEnable();
  Routine InjectionRefillAnimation();
  Routine FinishTool();
};

// The swab of level 2: ten wipes a plaque, four plaques.
class G2CottonScript final : public SurgeryTool {
 public:
  Ref<Node>& cottonInHand = inHand;
  Ref<Image> cottonStick;
  Picture usedStick;  // how it rests once it has cleaned a nail: stained
  Ref<Image> cleanCottonStick;
  int count = 4;
  Ref<Node> UV;  // the next tool
  // The nails' plaques, towards which the bud in the hand is drawn as it rubs them.
  std::array<Ref<Node>, 4> plaques;

 private:
  void OnBeginDrag() override { cottonStick->SetEnabled(false); }
  void OnEndDrag() override { cottonStick->SetEnabled(true); }
  void OnContact(Node& other) override;
  // Near a plaque, the bud keeps on it while the finger rubs to and fro across it.
  void OnLateUpdate() override;
  Routine FinishTool();
};

}  // namespace foot
