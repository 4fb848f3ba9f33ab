#include "heart/selection_angina/scenes/stations.h"
#include "heart/selection_angina/tools/hold_tools.h"
#include "heart/selection_angina/tools/sp_ecg.h"

namespace heart {
namespace {

// Out of sight to the right; local (0, 0) is above the bed.
SP_ECG& AddMonitor(const CheckUpRoom& room) {
  Node& stand = room.machines.Child("MonitorStand").At(164, 424);
  Node& monitor = stand.Sprite("Monitor", "heart/checkup/monitor").At(SP_ECG::kAway);
  auto& ecg = monitor.Add<SP_ECG>();
  ecg.heart_beat = monitor.Sprite("Trace", "heart/checkup/trace").At(0, 18).image();
  ecg.heart_beat->SetFillAmount(0);
  return ecg;
}

}  // namespace

void AddOxygenMask(const CheckUpRoom& room, int holder) {
  const ToolLook look{"OxygenMask", "heart/checkup/oxygen_tray", "heart/checkup/oxygen_held"};
  Node& target = room.onPatient.Child(SP_Oxygen::kTarget).At(kNoseAndMouth).CircleTrigger(70);

  auto& mask = AddTool<SP_Oxygen>(room.manager, holder, look, target);
  mask.HintObject = AddGhost(target, look, SP_Oxygen::kLanding);
  mask.particles = kit::Bubbles(mask.node());
  mask.particles->style.playOnEnable = false;
  mask.onLanded.Add(room.face, &kit::PatientFace::React, kit::Mood::Asleep, 3.5f);
}

void AddStethoscope(const CheckUpRoom& room, int holder) {
  const ToolLook look{"Stethoscope", "heart/checkup/stethoscope_tray",
                      "heart/checkup/stethoscope_held", TipFor(SP_Steth::kLanding)};
  Node& target = room.onPatient.Child(SP_Steth::kTarget).At(kChest).CircleTrigger(70);

  auto& stethoscope = AddTool<SP_Steth>(room.manager, holder, look, target);
  stethoscope.HintObject = AddGhost(target, look, SP_Steth::kLanding);
  stethoscope._ecg = AddMonitor(room);
}

}  // namespace heart
