#pragma once

#include "engine/engine.h"

namespace heart {

// The end of a level that ran out of time. The node's image blinks; the message is child 0.
class Gameover : public Component {
 public:
  void ShowPopup();
  void ClosePopup();
  void HomeClick();

  Ref<Node> home;

 private:
  void OnStart() override { node().image().CrossFadeAlpha(0, 0); }
  Routine BG_Blink();
  Routine HomeClick_E();
};

// The countdown. Its bar is child 0 and its figures are child 1.
class GpTimer : public Component {
 public:
  static constexpr Vec2 kShown{-120, 0};
  static constexpr Vec2 kHidden{-120, 200};

  // Slides in, and starts counting two seconds later.
  void BringBar();
  void BarBack();
  void DisplayTime(int seconds);

  // The two buttons of the time-up panel.
  void RewardedAd();
  void ClickCancel();
  void RewardedVideoComplete() { StartRoutine(&GpTimer::Unlock_E); }
  void RewardCallBackTimeIncrease() { RewardedVideoComplete(); }

  int& TotalTime() { return totalTime; }
  int& UpgradeValue() { return upgradeValue; }

  Ref<Node> GameOverPanel;  // the time-up panel
  int timer = 0;            // seconds left

 private:
  void OnStart() override;
  void Timer();
  void TimerStart();
  void StopCounting();
  void UpgradeTimer();
  Routine Unlock_E();
  void ClosePanel();

  Ref<Image> bar;
  Ref<Text> timerText;
  int totalTime = 0;
  int upgradeValue = 60;  // what a video buys
};

}  // namespace heart
