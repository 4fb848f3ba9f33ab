#pragma once

#include "engine/engine.h"

namespace shell {

// The pause popup whose home button leads to the hub.
class Pause final : public Component {
 public:
  void PauseClicked();
  void ResumeClick();
  void Home();

  Ref<Node> pausePopupParent;
  Ref<Node> popup;

 private:
  Routine PausePopupEnableDelay();
  Routine PausePopUpCloseDelay();
};

// A plainer one, which stops the clock at once and can also quit the game.
class PauseBtn final : public Component {
 public:
  void PauseBtnMethod();
  void Resume();
  void Quit() { engine::Quit(); }
  void Home(const std::string& scene);

  Ref<Node> pausePopup;

 private:
  Routine ResumeE();
};

}  // namespace shell
