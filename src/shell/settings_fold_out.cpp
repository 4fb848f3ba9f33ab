/*
 * Holds two independent settings buttons: one flips the stored music switch and tells its
 * listeners, the other slides a row of leaves out and back.
 */
#include "shell/settings_fold_out.h"

#include "shell/keys.h"
#include "shell/sound/sound_bank.h"

namespace shell {

void MusicSwitch::MusicBtnClick() {
  const bool on = !MusicIsOn();
  MyUtils::SetBool(MyConstants::KEY_SOUND, on);
  ShowSwitch();
  // The dentist's selection screen silences the whole game along with the music.
  if (on) SetListenerVolume(1);
  (on ? onSwitchedOn : onSwitchedOff).Raise();
}

void MusicSwitch::ShowSwitch() { icon_->picture = MusicIsOn() ? musicOnSprite : musicOffSprite; }

void SlidingFoldOut::settingBtnClick() {
  constexpr float kSlideSeconds = 0.2f;
  open_ = !open_;
  settingBtn_->interactable = false;
  const Vec2 hinge = settingBtn_->node().LocalPosition().xy();
  float lastDelay = 0;
  for (const Leaf& leaf : leaves) {
    const float delay = open_ ? leaf.openDelay : leaf.closeDelay;
    lastDelay = std::max(lastDelay, delay);
    MoveTo(*leaf.button, open_ ? hinge + leaf.offset : hinge,
           {.time = kSlideSeconds, .delay = delay, .ease = Ease::Linear, .local = true});
  }
  // The button wakes when the slowest leaf is done: with delays of 0, 0.1 and 0.2 s that is 0.2 +
  // 0.2 = 0.4 s after the tap.
  CallAfter(lastDelay + kSlideSeconds, &SlidingFoldOut::settigAnimFinish);
}

}  // namespace shell
