#pragma once

#include "shell/singleton.h"

namespace shell {

// The quit popup of the heart clinic's screens.
class QuitBtn final : public Singleton<QuitBtn> {
 public:
  // These write the flags of the scene's quit popup, if it has one.
  static void SetLoading(bool loading);
  static void SetPaused(bool paused);

  void QuitClicked();
  void QuitBtnMethod() { QuitClicked(); }
  void QuitYes();
  void No();

  Ref<Node> quitPopup;
  bool isLoading = false;      // a fade to dark or a loading panel is up
  bool isPauseEnable = false;  // the settings fold-out has paused the game
};

}  // namespace shell
