#pragma once

#include "engine/engine.h"

namespace general_hospital {

// The eight level buttons: opens those whose keys are stored, and loads the one that is tapped.
class SelectionManager final : public Component {
 public:
  // Read by the levels; nothing in the game chooses another patient.
  static inline int patientNo = 0;
  static inline int characterNo = 0;

  void CheckLevelLock();
  // The scene's name is bound on the button.
  void PlayClick(std::string scene);

  Ref<Node> loading;
  // From level 1 on; the first is always open.
  std::vector<Ref<Node>> surgery;

 private:
  void OnStart() override;
  Routine LoadNewScene(std::string surgeryNum);
};

}  // namespace general_hospital
