#pragma once

#include "foot/shell/surgery_tool.h"

namespace foot {

// The laser machine in the close-up: held on a germ, it burns it pale, and the germ fades and
// counts. Eight germs; then the close-up closes.
class PimpleMachineScript final : public SurgeryTool {
 public:
  PimpleMachineScript();

  bool isInsect = false;
  bool allInsectKilled = false;
  std::array<Picture, 2> laserMachine;  // in the hand, in the tray
  Ref<Node> lightOn;
  Ref<Node> laser;  // the beam, which flickers
  // On a germ, the ray from the tip to the germ's middle in place of the beam, and the glow at its
  // end: the ray is a hundred long.
  Ref<Node> zap, ray, spot;
  Ref<Node> blackImage;
  Ref<Node> insect;
  int count = 8;
  Ref<Node> zoomScreen;  // closed by reversing its scale tweener
  // Where, in the stage, the close-up shrinks back to: the place it showed.
  std::optional<Vec3> shrinksOnto;
  Ref<Node> stapler;  // the next tool

 private:
  void OnUpdate() override;
  void OnBeginDrag() override;
  void OnEndDrag() override;
  void OnContact(Node& other) override;
  void OnContactEnd(Node& other) override;
  void ShowLight(bool on);
  void AimAtTheGerm();
  Routine LaserOnOff();
  Routine ParticleEnable(Ref<Node> other);
  Routine FinishTool();
};

}  // namespace foot
