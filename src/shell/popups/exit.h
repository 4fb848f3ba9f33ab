#pragma once

#include "engine/engine.h"

namespace shell {

// The popup that the back key opens, and the gate that keeps the key shut round a scene change.
class Exit final : public Component {
 public:
  // The one created last.
  static inline Ref<Exit> exit;
  // The gate: while true, the back key is ignored.
  static inline bool stopAtLoading = true;
  // The pause popup is open.
  static inline bool stopExitPopUp = false;

  // StopIEnum, for a scene that may have no exit popup.
  static void CloseGate();

  void ExitClicked();
  void YesClick() { Quit(); }
  void NoClick();
  void ExitPopupCloseDelay() { exitPopupParent->SetActive(false); }
  // Opens the gate after `exitDelay`.
  Routine EnableExitClick();
  // Closes the gate, and keeps this scene from opening it.
  void StopIEnum();

  Ref<Node> exitPopupParent;
  Ref<Node> popup;
  Ref<Node> exitButtonGO;  // optional
  bool isMainMenu = false;
  float exitDelay = 3;

 private:
  void OnCreate() override { exit = *this; }
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void StopPendingSteps();
  Routine AnimStopE();
  Routine HideAfter(float realSeconds);

  bool open_ = false;
  bool wasPaused_ = false;
};

}  // namespace shell
