#pragma once

#include "engine/engine.h"
#include "shell/level_ladder.h"
#include "shell/wallet.h"

namespace shell {

// The end of a level in every clinic: pays, counts the coins up, fills the skill and dedication
// bars and brings the buttons in. Its own node stays active; the panel is another.
class LevelCompletePopup final : public Component {
 public:
  // Only the first call of a level does anything.
  void ShowLevelCompletePopup();
  bool IsOpen() const { return open_; }
  // The two steps of opening. The first pays for the level, counts up and goes on to the second.
  void GiveRandomCoin();
  void AnimateSkillBar() { StartRoutine(&LevelCompletePopup::ShowSKillAnimation, skillLevel()); }

  void ShowRewardVedio();
  // Pays and counts up as if a video had just been watched.
  void Give_VedioReward();
  void RewardedVideoComplete() { Give_VedioReward(); }
  // Only the first press of either counts.
  void DonePressed() { Choose(onDone); }
  void GoHome() { Choose(onHome); }
  // The usual way out: the loading panel with its ads for 1.5 s, then the scene.
  void LeaveFor(std::string scene);

  // What differs from clinic to clinic.
  Event onOpen;       // before the coins are paid: store the progress, send the event
  Event onBarsStart;  // after the count-up, once `skillLevel` has been asked
  Event onDone, onHome;
  std::function<int()> skillLevel = [] { return 0; };
  float barDelay = 0;  // seconds between the count-up and the bars
  bool oneVideoOnly = false;
  // Paid on opening. With none, nothing is paid or counted up.
  int reward = wallet::kLevelReward;
  // The key that the level earns, stored on opening, for a clinic whose popup stores it; others
  // store it themselves, from their last step or from onOpen.
  struct KeyOfLevel {
    const LevelLadder* ladder;
    int level;
  };
  std::optional<KeyOfLevel> storesKey;

  Ref<Node> _completePopUp;
  Ref<Text> _coinText;
  Ref<Node> _coins_particals;
  Ref<Slider> _skillsSlider, _dedicationSlider;
  Ref<Tweener> _buttonTween, _buttonTween2;
  Ref<Node> _rewardButton;
  // What rises into the video button's row when it goes.
  Ref<Image> card;
  Ref<Node> homeButton, doneButton;
  Ref<Node> Loading;

 private:
  Routine CountLevelReward();
  Routine ShowSKillAnimation(int skills);
  void CountVideoReward() { StartRoutine(&LevelCompletePopup::Vedio_Reward); }
  Routine Vedio_Reward();
  Routine CloseTheVideoRow();
  Routine TextCounter(int coins);
  Routine Leave(std::string scene);
  void Choose(Event& way);

  bool open_ = false;
  bool leaving_ = false;
  int dedicaitonlevel = 0;
  int temp_number = 0;  // the winnings on show
  int countsRunning_ = 0;
};

}  // namespace shell
