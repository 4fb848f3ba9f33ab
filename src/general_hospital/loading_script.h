#pragma once

#include "engine/engine.h"

namespace general_hospital {

// The loading panel's own life: its bar fills in steps from the moment it first shows, and three
// dots light one after another for as long as it shows.
class LoadingScript final : public Component {
 public:
  Ref<Image> bar2;
  Ref<Node> dot1, dot2, dot3;

  void LoadingBar();

 private:
  void OnCreate() override;
  void OnEnable() override { StartRoutine(&LoadingScript::LoadingTextAnim); }
  Routine LoadingTextAnim();
};

}  // namespace general_hospital
