#pragma once

#include "heart/selection_angina/tools/check_up_tool.h"
#include "shell/popups/level_complete_popup.h"
#include "shell/tween_player.h"

namespace heart {

// The balloon catheter, the last tool of its level. In a close-up of the artery the player pumps
// the balloon, which opens the stent and presses the fat flat.
class ANG_rod : public CheckUpTool {
 public:
  static constexpr const char* kTarget = "RodCollider";
  static constexpr Landing kLanding{{4, -85}};

  ANG_rod() {
    pointerOffset = {70, 150};
    hintsWhenLocked_ = true;
  }

  void ShowStuntPopUp() { StartRoutine(&ANG_rod::EnablePopup); }
  // One press of the pump.
  void StrechGandagi();
  // Lets the balloon down, and then pulls the catheter out.
  void CompressGandagi();
  void MoveBackRod();

  Ref<Node> _bicepInjectionPoint;
  Ref<shell::TweenPlayer> _injectionLagaDo;  // the push into the arm
  Ref<Node> rodPopup;  // grows in on its scale tweener, and leaves on its position tweener
  Ref<Node> rod;       // the catheter in the close-up, with these two on it:
  Ref<Node> jaali;     // the stent, open at an x scale of 1
  Ref<Node> baloon;
  Ref<Node> charbi1, charbi2;  // the fat, flat at a y scale of 0
  Ref<Particles> bloodParticle;
  Ref<Node> pumpObj;
  Ref<Button> pumpCover;
  Ref<Image> okButton;  // the face of that button
  Ref<Node> pump;       // the bellows
  Ref<shell::LevelCompletePopup> levelComplete;
  Event onArteryOpened;

 private:
  int HintIndex() const override { return 5; }
  void OnTriggerBegin(Node& other) override;
  Routine EnablePopup();
  Routine PumpScaleDown();
  Routine MoveBackPopup();
};

}  // namespace heart
