#pragma once

#include "engine/engine.h"

namespace general_hospital {

// The first scene of the hospital on its own, which moves on to the game's second scene after 3 s.
class StartingSceneManager final : public Component {
 private:
  void OnStart() override { StartRoutine(&StartingSceneManager::SceneLoad); }
  Routine SceneLoad();
};

// The hospital's title: play, more games, rate and privacy, and a play button that pulses now and
// then.
class SplashScript final : public Component {
 public:
  void PlayBtnAnim();
  void PlayClicked();
  void MoreClicked() { StartRoutine(&SplashScript::MoreClickedDelay); }
  void RateUsClicked() { StartRoutine(&SplashScript::RateClickedDelay); }
  void PrivacyClicked() { StartRoutine(&SplashScript::PrivacyClickedDelay); }

  Ref<Node> loading;
  Ref<Node> playBtn;  // its ScaleTweener is the pulse

 private:
  void OnStart() override;
  Routine PlayBtnLoop();
  Routine PlayBtnOnce();
  Routine LoadScene();
  Routine MoreClickedDelay();
  Routine RateClickedDelay();
  Routine PrivacyClickedDelay();
  bool leaving_ = false;
};

}  // namespace general_hospital
