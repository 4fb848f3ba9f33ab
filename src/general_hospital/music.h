#pragma once

#include "engine/engine.h"

namespace general_hospital {

// The mode's tune, on the one object named "DontDestroy", which lives from the selection screen
// until the player leaves the mode. It plays unless "Music" is 1.
class DontDestroy final : public Component {
 public:
  static inline Ref<DontDestroy> instance;

  // Plays or pauses as the stored switch now says.
  void Follow();

 private:
  void OnCreate() override;
  void OnStart() override { Follow(); }
  void LeaveWithTheMode();
};

// Makes it, unless it is there already.
void AddMusic(Scene& scene);

}  // namespace general_hospital
