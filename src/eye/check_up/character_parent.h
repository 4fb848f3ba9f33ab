#pragma once

#include "eye/check_up/check_up_tools.h"
#include "eye/common/keys.h"

namespace eye {

// Shows the chosen patient, and connects the tools to that patient's children.
class CharacterParent final : public Component {
 public:
  // The order within the hint group and the seat group.
  enum ToolIndex { kProbe, kCuff, kThermometer };

  // A patient's machine group is at this child index. The hint group follows it, and the last
  // child is the seat group, which holds the parent that each tool has while it is out.
  static int MachineGroupIndex(int character) { return character <= 2 ? 7 : 6; }
  // Where the tools sit on the patient: before the machines and the hints.
  static constexpr int kSeatGroupIndex = 5;

  void CharacterSelectUsingKey();

  int character = 2;
  std::array<Ref<Node>, kPatientCount> characters;
  Ref<HeartbeatTool> _heartbeatTool;
  Ref<ThermometerTool> _thermometerTool;
  Ref<BpTool> _bpTool;

 private:
  void OnCreate() override;
};

}  // namespace eye
