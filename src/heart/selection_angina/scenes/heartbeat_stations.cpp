#include "heart/selection_angina/scenes/stations.h"
#include "heart/selection_angina/tools/hold_tools.h"
#include "heart/selection_angina/tools/sp_ecg.h"

namespace heart {
namespace {

constexpr Vec2 kPoleUnderMonitor{128, -104};

// Out of sight to the right; local (0, 0) is above the bed.
SP_ECG& AddMonitor(const CheckUpRoom& room) {
  Node& stand = room.machines.Child("MonitorStand").At(164, 424);
  Node& monitor = stand.Sprite("Monitor", "heart/checkup/monitor").At(SP_ECG::kAway);
  // Beside the bed, clear of it; it rolls in and out with the monitor.
  monitor.Sprite("Pole", "heart/checkup/monitor_stand").At(kPoleUnderMonitor);
  auto& ecg = monitor.Add<SP_ECG>();
  ecg.heart_beat = monitor.Sprite("Trace", "heart/checkup/trace").At(0, 18).image();
  ecg.heart_beat->SetFillAmount(0);
  return ecg;
}

// `side` is -1 for the left of the heart, and 1 for the right.
New_ECG& AddElectrode(const CheckUpRoom& room, int holder, char letter, float side) {
  const std::string picture = fmt::format("heart/checkup/electrode_{:c}", std::tolower(letter));
  const ToolLook look{fmt::format("Electrode{}", letter), picture + "_tray", picture + "_held"};
  // Wide enough to take an electrode that is brought to the middle of the chest.
  Node& target = room.onPatient.Child(look.name + "Collider").At(kChest + Vec2{side * 72, 0});
  target.CircleTrigger(70);

  auto& electrode = AddTool<New_ECG>(room.manager, holder, look, room.ache);
  electrode.oxygen_collider = target;
  electrode.Nexttool = 2;
  electrode.HintObject = AddGhost(target, look, New_ECG::kLanding);
  electrode.Hint_Drag = room.manager.Drag_Hint;
  electrode.particles = kit::SparkleBurst(electrode.node());
  return electrode;
}

}  // namespace

void AddOxygenMask(const CheckUpRoom& room, int holder) {
  const ToolLook look{"OxygenMask", "heart/checkup/oxygen_tray", "heart/checkup/oxygen_held"};
  Node& target = room.onPatient.Child(SP_Oxygen::kTarget).At(kNoseAndMouth).CircleTrigger(70);

  auto& mask = AddTool<SP_Oxygen>(room.manager, holder, look, target);
  mask.HintObject = AddGhost(target, look, SP_Oxygen::kLanding);
  mask.Hint_Drag = room.manager.Drag_Hint;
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

void AddElectrodes(const CheckUpRoom& room, int holder) {
  SP_ECG& monitor = AddMonitor(room);
  monitor._notUseBringBack = true;
  // Beside the bed from the start, for the leads to be plugged into; its trace shows once both
  // pads are on.
  Node& trace = monitor.heart_beat->node();
  trace.SetActive(false);
  PositionTweener& settle = monitor.node().At(0, 0).Add<PositionTweener>(
      Vec3{0, 0}, Vec3{0, 0}, TweenerOptions{.time = 0.8f, .enabled = false});
  settle.onFinished.Add(trace, &Node::SetActive, true);
  settle.onFinished.Add(room.manager, &SP_Manager::EnableTool, 4);

  // One pad on gives a faint line, until the second brings the whole trace.
  Node& weak = monitor.node().Sprite("WeakTrace", "heart/checkup/trace_weak").At(0, 18).Hidden();
  settle.onFinished.Add(weak, &Node::SetActive, false);

  // The first stays on the patient, which makes the second the holder's child 0.
  AddElectrode(room, holder, 'A', -1).onLanded.Add(weak, &Node::SetActive, true);
  New_ECG& last = AddElectrode(room, holder, 'B', 1);
  last._iAmTheLast = true;
  last._machine = monitor.node();
}

}  // namespace heart
