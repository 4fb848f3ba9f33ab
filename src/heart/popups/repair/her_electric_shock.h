#pragma once

#include "heart/popups/repair/her_tool.h"

namespace heart {

// The place for one of the paddles.
class HER_ShockCollider : public RepairTarget {
 public:
  void DisableHint() {
    Take();
    EnableParticle();
  }
};

// A paddle. It fits its own pad only, and stays there until the shock is over.
class HER_ElectricShock : public RepairTool {
 public:
  void ObjectPointerDown() override;
  void MoveBack();

  std::string colliderName;  // of its pad
  Vec3 collidedPos;          // in its parent

 private:
  void OnTriggerBegin(Node& other) override;
  Routine Report();
};

}  // namespace heart
