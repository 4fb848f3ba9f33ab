#pragma once

#include "engine/engine.h"

namespace shell {

// A music button: it flips the stored music switch, and its icon follows. What that does to the
// sound that is playing differs from clinic to clinic, and is for the listeners.
class MusicSwitch final : public Component {
 public:
  explicit MusicSwitch(Image& icon) : icon_(icon) {}

  void MusicBtnClick();

  Picture musicOnSprite = "kit/icon/music_on";
  Picture musicOffSprite = "kit/icon/music_off";
  // Raised after the switch has been stored.
  Event onSwitchedOn, onSwitchedOff;

 private:
  void OnStart() override { ShowSwitch(); }
  void ShowSwitch();

  Ref<Image> icon_;
};

// A settings button that slides its sibling buttons out from under itself, and back.
class SlidingFoldOut final : public Component {
 public:
  struct Leaf {
    Ref<Node> button;
    Vec2 offset;  // from the settings button, when out
    float openDelay = 0;
    float closeDelay = 0;
  };

  explicit SlidingFoldOut(Button& settingBtn) : settingBtn_(settingBtn) {}

  // The settings button is deaf until the last leaf has arrived.
  void settingBtnClick();
  bool IsOpen() const { return open_; }

  std::vector<Leaf> leaves;

 private:
  void settigAnimFinish() { settingBtn_->interactable = true; }

  Ref<Button> settingBtn_;
  bool open_ = false;
};

}  // namespace shell
