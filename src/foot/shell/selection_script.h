#pragma once

#include "engine/engine.h"

namespace foot {

// The clinic's twelve level buttons: opens those whose key is stored, and loads a level's scene
// after the ads. It also keeps the pool of patients that the levels take turns with.
class SelectionScript final : public Component {
 public:
  // What is left of the pool; only its size is ever read.
  static inline std::vector<int> patientsArray{0, 1, 2};
  static inline int randPatient = -1;
  // The patient of the level in play, removed from the pool when the level ends.
  static inline int previousPatient = 0;

  void CheckLevelLock();
  void SurgeryClicked(std::string num);
  void RandomPatient();
  // What every foot surgery's end does: takes the level's patient out, and refills an empty pool.
  // An index past the end removes nothing.
  static void RemovePreviousPatient();

  std::vector<Ref<Node>> levels;  // buttons; child 0 the open look, child 1 the lock
  Ref<Node> loadingScene;
  std::vector<Ref<Node>> patients;

 private:
  void OnStart() override;
  Routine ShowBannerSoon();
  Routine LoadScene(std::string sceneNum);

 public:
  // Raised once the locks are set; the scene binds RandomPatient to it.
  Event onScreenStart;
};

}  // namespace foot
