/*
 * Handles the taps on a foot scene's buttons: leaving for the selection, opening the settings bar
 * and switching the music. The switch is stored, so the icon and the sound controller of the next
 * scene start from it.
 */
#include "foot/shell/ui.h"

#include "foot/shell/keys.h"
#include "foot/shell/scene_change.h"
#include "foot/shell/sound_controller_foot.h"

namespace foot {
namespace {

bool MusicPaused() { return MyUtils::GetInt(MyConstants_FootSurgery::SOUND) == 1; }

// Sets y and z to 0 as well, so the nodes may only be laid out along x.
void Slide(Node& node, float x) {
  MoveTo(node, {x, 0, 0}, {.time = 0.5f, .ease = Ease::Spring, .local = true});
}

}  // namespace

void UI::OnStart() { soundIcon->picture = MusicPaused() ? Soundoff : Soundon; }

void UI::Leave() {
  Sounds().TapOnWoundSound();
  ChangeScene(kSelectionScene);
}

void UI::SettingButton() {
  Sounds().TapOnWoundSound();
  settingClicked = !settingClicked;
  const bool open = settingClicked;
  Slide(*homeBtn, open ? 88 : 0);
  Slide(*soundBtn, open ? 141 : 0);
  Slide(*settingBar, open ? -49 : -192);
}

void UI::SoundButton() {
  const int stored = MyUtils::GetInt(MyConstants_FootSurgery::SOUND);
  Sounds().TapOnWoundSound();
  // Zero stands for music on, so a key never stored should read as on.
  if (stored != 0) {
    MyUtils::SetInt(MyConstants_FootSurgery::SOUND, 0);
    soundIcon->picture = Soundon;
    Sounds().PlayMusic();
  } else {
    MyUtils::SetInt(MyConstants_FootSurgery::SOUND, 1);
    soundIcon->picture = Soundoff;
    Sounds().PauseMusic();
  }
}

}  // namespace foot
