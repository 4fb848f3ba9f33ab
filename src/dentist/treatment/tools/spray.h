#pragma once

#include "dentist/treatment/treatment_tool.h"

namespace dentist {

// Settles beside its spot, and clears it with four puffs.
class SprayTool final : public TreatmentTool {
 public:
  SprayTool() : TreatmentTool(5) {}

  Ref<Node> sprayParticle;

 private:
  void OnPickedUp() override { Sounds().SprayPick(); }
  void OnHit(Node& spot) override;
  Routine MoveBackE(Ref<Node> spot);
};

}  // namespace dentist
