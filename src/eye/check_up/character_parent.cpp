/*
 * Shows only the selected patient and connects the tools to the seats, hints and machines under
 * it. These are found by child index, so the order of the children must match the indexes used
 * here.
 */
#include "eye/check_up/character_parent.h"

namespace eye {

void CharacterParent::OnCreate() {
  character = SelectedCharacter();
  LogDebug("{}", character);
  CharacterSelectUsingKey();
}

void CharacterParent::CharacterSelectUsingKey() {
  for (int i = 0; i < kPatientCount; ++i) characters[i]->SetActive(i + 1 == character);
  // Any other number leaves every patient hidden and the tools unconnected.
  if (character < 1 || character > kPatientCount) return;

  // Patient 1 has its machines at child 7 and its hints at 8; patient 3 has them at 6 and 7.
  Node& patient = *characters[character - 1];
  Node& machines = patient.ChildAt(MachineGroupIndex(character));
  Node& hints = patient.ChildAt(MachineGroupIndex(character) + 1);
  Node& seats = patient.ChildAt(kSeatGroupIndex);
  const auto connect = [&](CheckUpTool& tool, ToolIndex index) {
    tool.moveableParent = seats.ChildAt(index);
    tool.hintGO = hints.ChildAt(index);
  };
  connect(*_heartbeatTool, kProbe);
  connect(*_bpTool, kCuff);
  connect(*_thermometerTool, kThermometer);
  _heartbeatTool->heartbeatMachine = machines.ChildAt(0);
  _bpTool->bpMachine = machines.ChildAt(1);
}

}  // namespace eye
