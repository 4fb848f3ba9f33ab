#include "heart/selection_angina/scenes/stations.h"
#include "heart/selection_angina/tools/blood_pressure.h"

namespace heart {
namespace {

// Gives the hand that taps on the bulb.
Node& AddPressureMachine(const CheckUpRoom& room, Node& hose) {
  // Hung on the monitor's pole beside the bed, clear of its box of leads; the bulb hangs below.
  Node& gauge = room.machines.Child("GaugeStand")
                    .At(292, 150)
                    .Scaled(0.6f)
                    .Sprite("Gauge", "heart/checkup/pressure_gauge")
                    .At(SP_BPMachine::kAway);
  auto& machine = gauge.Add<SP_BPMachine>();
  machine.onArrived.Add(hose, &Node::SetActive, true);
  machine.bp_arrow =
      gauge.Sprite("Needle", "heart/checkup/pressure_needle").Turned(SP_BPMachine::kEmptyDegrees);

  Node& bulb = gauge.Sprite("Bulb", "heart/checkup/pressure_bulb").At(0, -256);
  machine.moving_bp = bulb.image();
  machine.comp_bp = bulb.Sprite("Squeezed", "heart/checkup/pressure_bulb_squeezed").image();
  machine.comp_bp->SetEnabled(false);
  PointerEvents& pointer = bulb.WithHitArea({190, 190}).Pointer();
  pointer.onDown.Add(machine, &SP_BPMachine::Press);
  pointer.onUp.Add(machine, &SP_BPMachine::Unpress);

  return AddTapHint(bulb, "SqueezeHint").At(10, -30).Scaled(0.7f).Hidden();
}

}  // namespace

void AddCuff(const CheckUpRoom& room, int holder) {
  const ToolLook look{"Cuff", "heart/checkup/cuff_tray", "heart/checkup/cuff_held"};
  // The cuff lands well away from the target's own origin, and differently for each patient.
  const Landing landing = SP_BP::LandingFor(room.patient);
  Node& target = room.onPatient.Child(SP_BP::kTarget).At(kUpperArm - landing.position);
  target.CircleTrigger(60, landing.position);
  Node& arm = target.Child("Arm").At(landing.position);

  auto& cuff = AddTool<SP_BP>(room.manager, holder, look, arm);
  cuff.bp_collider = arm;
  cuff.HintObject = AddGhost(target, look, landing);
  // Its hose is clipped on once the gauge it runs to has come, not dangling before.
  Node& hose = cuff.moving_tool->Sprite("Hose", "heart/checkup/cuff_hose").Hidden();
  cuff.Hint = AddPressureMachine(room, hose);
}

}  // namespace heart
