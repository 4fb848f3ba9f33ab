#pragma once

#include "engine/engine.h"

namespace foot::tool_dirt {

// The settings button that slides a bar of home, music and rate in and out.
class SettingButtonsScript_New final : public Component {
 public:
  void SettingClicked() { StartRoutine(&SettingButtonsScript_New::Slide); }
  void HomeButtonClick(std::string scene) { LoadScene(scene); }
  void MusicBtnClick();
  void RateBtnClick();

  Ref<Node> settingBtn, homeBtn, musicBtn, rateBtn;
  Ref<Image> imgMusicBtn;
  Picture musicOnSprite, musicOffSprite;
  bool settingClick = true;
  Ref<Node> bar;
  Vec3 barMoveInPosition, barMoveOutPosition;
  std::string storePage = "https://play.google.com/store/apps";

 private:
  void OnStart() override;
  Routine Slide();
};

// The settings button whose three buttons fan out of it and back.
class SettingButtonsScript2 final : public Component {
 public:
  void settingBtnClick();
  void settigAnimFinish();
  void HomeButtonClick(std::string scene);
  void MusicBtnClick();
  void RateButtonClick();

  Ref<Node> settingBtn, homeBtn, musicBtn, rateBtn;
  Ref<Image> imgMusicBtn;
  Picture musicOnSprite, musicOffSprite;
  bool settingClick = true;
  // Behind the fanned buttons, it opens and closes with them, so that they sit on one panel.
  Ref<Node> fanPanel;

 private:
  void OnStart() override;
  void Fan(Node& button, Vec3 to, bool last);
};

// Shows the closed eyes for a tenth of a second, every one or two seconds. With half-closed lids
// given, a blink is quick, half shut, shut and half shut again; one that does not shut fully only
// droops the lids, as a worried face's blink does, so that shut eyes over a worried mouth never
// read as a wince.
class EyeBlinkCanvas final : public Component {
 public:
  Ref<Image> imgOfEyeBlink;
  Picture halfLids, closedLids;
  bool shutsFully = true;
  int ran = 1;
  bool isFirstTimeRunningScript = true;

 private:
  void OnStart() override;
  void OnEnable() override;
  Routine EyeBlinkAnimE();
};

// A title whose letters hop one after another.
class LettersAnimation final : public Component {
 public:
  void playAnimationStart() { StartRoutine(&LettersAnimation::playAnimation); }

  std::vector<Ref<Node>> letters;
  Ref<AudioSource> src;
  Ref<PositionTweener> tween;

 private:
  void OnStart() override;
  Routine playAnimation();
  Routine Hop(Ref<Node> letter, Vec3 to);
};

// A lock on an item that a stored key unlocks.
class KeyToCheck final : public Component {
 public:
  void KeyCheck();

  Ref<Node> videoLockIcon;
  std::string keyToCheck;

 private:
  void OnStart() override;
  Routine Wait();
};

// Logs the time every 3 s until the right mouse button stops it.
class Stop final : public Component {
 public:
  // The mouse's right button.
  void RightButtonDown();
  // Still printing the time every 3 s.
  bool IsPrinting() const { return IsRoutineRunning(&Stop::WaitAndPrint); }

 private:
  void OnStart() override;
  void OnUpdate() override {
    if (KeyPressed(Key::SecondaryButton)) RightButtonDown();
  }
  Routine WaitAndPrint();
};

// The standalone chain's selection: it loads the picked level, or offers the level buttons.
class SelectionScreenManager final : public Component {
 public:
  void LoadScene(std::string scene);
  void AdPopUpCrossClicked();

  std::vector<Ref<Button>> levelButtonArray;
  std::vector<Vec3> particlePosition;
  Ref<Node> selectionParticles;
  Ref<Node> GO_Loading;
  Ref<Node> adPopUp, trans;
  int level = 0;

 private:
  void OnStart() override;
  Routine ChangeScene(std::string scene);
};

// In a level of the standalone chain: picks the next level and the next patient.
class LoadSceneScript final : public Component {
 public:
  void LoadScene(std::string current);
  // The level after `current` in the chain, as the chain picks it.
  static std::string NextScene(const std::string& current, int openLevel);

  int ch_no = 0;

 private:
  void OnStart() override;
};

}  // namespace foot::tool_dirt
