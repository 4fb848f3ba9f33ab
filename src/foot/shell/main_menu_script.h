#pragma once

#include "engine/engine.h"

namespace foot {

// The play button of the clinic's own menu, and the selection's way back to the hub: after the
// ads, the hub's scene.
class MainMenuScript final : public Component {
 public:
  void PlayClicked();
  void MoreClicked();
  void RateUsClicked();
  void PrivacyClicked() { StartRoutine(&MainMenuScript::OpenLater, std::string(privacyPage)); }
  void PlayScalingPingPongStart();

  Ref<Node> playBtn;  // optional: a menu springs it in and pulses it
  Ref<Node> loadingScene;
  bool hasAd = true;
  bool clickedOnce = false;
  std::string developerPage, storePage, privacyPage;

 private:
  void OnStart() override;
  Routine ShowPlayButton();
  Routine PlayScalingPingPong(Ref<Node> button);
  Routine Loading();
  Routine OpenLater(std::string url);
};

// Blinks a nurse's eyes once or twice, then rests a second or two, over and over.
class NurseScript final : public Component {
 public:
  Ref<Image> eyes;
  std::array<Picture, 2> eyesSprite;
  int randomNoOfTimeEyeBlink = 1;
  int delayForBlink = 1;

 private:
  void OnStart() override { StartRoutine(&NurseScript::BlinkCycles); }
  Routine BlinkCycles();
  Routine Blink();
};

}  // namespace foot
