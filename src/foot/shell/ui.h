#pragma once

#include "engine/engine.h"

namespace foot {

// The buttons of every foot scene: back, home, and a settings button that slides home and the
// music switch out on a bar. Every way back leads to the foot selection.
class UI final : public Component {
 public:
  // Shared by all foot scenes for the whole run: the next scene's first tap closes a bar that was
  // left open.
  static inline bool settingClicked = false;

  void BackButton() { Leave(); }
  void HomeButton() { Leave(); }
  void SelectionBackButton() { Leave(); }
  void SettingButton();
  void SoundButton();

  Ref<Node> homeBtn, soundBtn, settingBar;
  Ref<Image> soundIcon;
  Picture Soundoff, Soundon;

 private:
  void OnStart() override;
  void Leave();
};

}  // namespace foot
