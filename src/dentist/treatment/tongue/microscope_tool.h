#pragma once

#include "dentist/treatment/treatment_tool.h"

namespace dentist {

// Opens the tongue screen, which passes the turn on.
class MicroscopeTool final : public TreatmentTool {
 public:
  static constexpr const char* kTarget = "MicroscopeCollider";

  MicroscopeTool() : TreatmentTool(9) {}

  Ref<Node> panelTongueScreen;

 private:
  void OnPickedUp() override { Sounds().PlayButtonTapSound(); }
  void OnHit(Node& other) override;
  Routine MoveBackE();
};

}  // namespace dentist
