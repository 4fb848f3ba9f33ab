/*
 * Runs the end of a level as a chain of routines: the coins are paid at once and counted up, then
 * the skill bar fills, then the dedication bar, and only then do the buttons' tweens start. A
 * video's reward is counted by the same counter and adds to the total on show. Leaving goes
 * through the loading ads before the scene loads.
 */
#include "shell/popups/level_complete_popup.h"

#include "kit/level_complete_panel.h"

#include "shell/loading_ads.h"
#include "shell/wallet.h"

namespace shell {
namespace {

Routine FillBar(Ref<Slider> bar, float mark, float stepPerFrame) {
  // The target is held to the bar's maximum, so that a higher mark cannot keep the loop running.
  // From 0, a mark of 4 at 0.22 a frame takes 19 frames.
  while (bar->Value() < std::min(mark, bar->Maximum())) {
    bar->SetValue(bar->Value() + stepPerFrame);
    co_await NextFrame();
  }
}

}  // namespace

void LevelCompletePopup::ShowLevelCompletePopup() {
  if (std::exchange(open_, true)) return;
  // Stored before onOpen is raised, so that its handlers already find the key set.
  if (storesKey) storesKey->ladder->OpenAfter(storesKey->level);
  onOpen.Raise();
  dedicaitonlevel = RandomInt(4, 8);
  _completePopUp->SetActive(true);
  GiveRandomCoin();
}

void LevelCompletePopup::GiveRandomCoin() {
  if (reward > 0) wallet::Earn(reward);
  StartRoutine(&LevelCompletePopup::CountLevelReward);
}

Routine LevelCompletePopup::CountLevelReward() {
  if (reward > 0) co_await TextCounter(reward);
  AnimateSkillBar();
}

Routine LevelCompletePopup::ShowSKillAnimation(int skills) {
  onBarsStart.Raise();
  if (barDelay > 0) co_await Seconds(barDelay);
  co_await FillBar(_skillsSlider, skills, 0.1f);
  co_await FillBar(_dedicationSlider, dedicaitonlevel, 0.22f);
  _buttonTween->SetEnabled(true);
  _buttonTween2->SetEnabled(true);
}

Routine LevelCompletePopup::TextCounter(int coins) {
  constexpr int kCoinsPerFrame = 2;
  ++countsRunning_;
  _coins_particals->SetActive(true);
  for (int counted = 0; counted < coins; counted += kCoinsPerFrame) {
    temp_number += kCoinsPerFrame;
    _coinText->text = std::to_string(temp_number);
    co_await NextFrame();
  }
  // A video's count can overlap the level's, so the particles go off only when the last count
  // ends.
  _coins_particals->SetActive(--countsRunning_ > 0);
}

void LevelCompletePopup::ShowRewardVedio() {
  wallet::EarnByVideo(Bind(*this, &LevelCompletePopup::CountVideoReward));
}

void LevelCompletePopup::Give_VedioReward() {
  wallet::Earn(wallet::kVideoReward);
  CountVideoReward();
}

Routine LevelCompletePopup::Vedio_Reward() {
  co_await TextCounter(wallet::kVideoReward);
  if (!oneVideoOnly) co_return;
  _rewardButton->SetActive(false);
  StartRoutine(&LevelCompletePopup::CloseTheVideoRow);
}

// The buttons rise into the row the video button leaves, and the card's foot with them while its
// top stays, so that no bare band is left above the buttons.
Routine LevelCompletePopup::CloseTheVideoRow() {
  constexpr float kSeconds = 0.3f;
  const TweenOptions rise{.time = kSeconds, .ease = Ease::OutQuad, .local = true};
  for (Ref<Node> button : {homeButton, doneButton}) {
    if (button) MoveTo(*button, button->LocalPosition() + Vec3{0, kit::kVideoRowHeight, 0}, rise);
  }
  if (!card) co_return;
  const Vec2 size = card->Size();
  for (float seconds = 0; seconds < kSeconds;) {
    seconds = std::min(seconds + DeltaTime(), kSeconds);
    const float height = size.y - kit::kVideoRowHeight * Eased(Ease::OutQuad, seconds / kSeconds);
    // Moving the pivot keeps the top edge still, given a card that starts with its pivot at the
    // centre. From a height of 600 down to 500 the pivot goes to 0.4, which leaves the top 300
    // above it, as before.
    card->SetSize({size.x, height}).SetPivot({0.5f, 1 - size.y / 2 / height});
    co_await NextFrame();
  }
}

void LevelCompletePopup::Choose(Event& way) {
  // Both buttons share the flag and nothing here clears it, so after Done a press on Home does
  // nothing.
  if (!std::exchange(leaving_, true)) way.Raise();
}

void LevelCompletePopup::LeaveFor(std::string scene) {
  StartRoutine(&LevelCompletePopup::Leave, std::move(scene));
}

Routine LevelCompletePopup::Leave(std::string scene) {
  co_await ShowLoadingAds(Loading, kLeavingALevel);
  LoadScene(scene);
}

}  // namespace shell
