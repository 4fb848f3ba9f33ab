/*
 * Grows the gift when its node is enabled, and on a tap opens it and returns to the selection
 * scene. OpenedNewSceane is set on the way, so that CharacterSelManager then picks the newest
 * patient by itself.
 */
#include "heart/selection_angina/selection/reward_pop_up.h"

#include "heart/common/constans.h"
#include "heart/common/sounds.h"
#include "shell/fade.h"

namespace heart {

Routine RewardPopUp::ShowGift() {
  co_await Seconds(0.2f);
  ScaleTo(node(), Uniform(1), {.time = 0.3f, .ease = Ease::Linear});
  co_await Seconds(0.3f);
  // A very quick tap has done away with the pulse already.
  if (auto* pulse = node().Get<ScaleTweener>()) pulse->SetEnabled(true);
}

void RewardPopUp::GiftClick() {
  node().Require<Button>().interactable = false;
  // Destroyed, not just disabled: ShowGift may still be waiting, and would switch the pulse back
  // on if it found one.
  node().Require<ScaleTweener>().Destroy();
  Node& reward_text = node().ChildAt(2);
  reward_text.Require<ScaleTweener>().SetEnabled(true);
  reward_text.Require<PositionTweener>().SetEnabled(true);
  node().ChildAt(1).Require<Animation>().Play();
  ChangeScene();
}

void RewardPopUp::ChangeScene() {
  Sounds().StopBgMusic();
  StartRoutine(&RewardPopUp::ChangeScene_E);
}

Routine RewardPopUp::ChangeScene_E() {
  Constans::OpenedNewSceane = true;
  co_await Seconds(3);
  // The load waits until kDarkAfter, so the change of scene happens behind the dark.
  shell::Fade::_Fade->FadeInFadeOut();
  co_await Seconds(shell::Fade::kDarkAfter);
  LoadScene(kSelectionScene);
}

}  // namespace heart
