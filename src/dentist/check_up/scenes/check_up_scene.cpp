#include "dentist/check_up/scenes/check_up_scene.h"

#include <algorithm>

#include "dentist/check_up/displays.h"
#include "dentist/check_up/scenes/seated_patient.h"
#include "dentist/check_up/tools.h"
#include "dentist/common/scenes/overlays.h"
#include "dentist/common/scenes/tool_builder.h"
#include "kit/kit.h"

namespace dentist {
namespace {

constexpr Vec2 kHead{0, 120};
constexpr float kCounterY = -524;
constexpr Vec2 kTickPlace{40, -54};  // on a dish's corner

// The layers are listed from back to front, and all share the canvas's frame.
struct Surgery {
  GameplayCommonManager& manager;
  SetExpression& faces;
  Node& machines;
  Node& onPatient;
  Node& tray;
  Node& effects;
};

Picture Art(std::string_view name) { return fmt::format("dentist/checkup/{}", name); }

Vec2 SlotOf(int number) { return {(number - 2.5f) * 176, kCounterY - 8}; }

// The tool in its dish, and its target at `spot`, from the middle of the head.
template <class Tool>
Tool& AddStation(const Surgery& room, ToolLook look, Vec2 spot, float ringRadius) {
  constexpr CheckUpTool::Job job = Tool::kJob;
  const Vec2 place = kHead + spot;
  room.onPatient.Child(job.targetTag).Tagged(job.targetTag).At(place).BoxTrigger({90, 90});

  look.tip = -job.landing;
  Tool& tool = AddDragTool<Tool>(room.tray, SlotOf(job.number), look);
  tool._gameplayCommonManager = room.manager;
  tool._setExpression = room.faces;
  tool.moveableParent = room.onPatient;
  tool.hint = kit::TargetRing(room.onPatient, "Ring", ringRadius).At(place).Hidden();
  tool.finishParticle = AddFinishParticle(room.effects, place);
  AddGuideHand(room.effects, tool, job.targetTag);
  room.manager.bottomBarTools.at(job.number) = tool.node();
  Node& tick = room.tray.Sprite("Tick", "dentist/tray/tick").At(SlotOf(job.number) + kTickPlace);
  room.manager.doneTicks.at(job.number) = kit::PopIn(tick.Scaled(0.6f));
  return tool;
}

// How far along the fever scale a reading lies: in the green up to a normal one, in the red from a
// fever on, the temperature at which he winces.
float FeverShare(int value) {
  constexpr int kCool = 80;
  constexpr int kFever = MachineOfThermometer::kFever;
  if (value < kFever) return 0.62f * std::clamp(float(value - kCool) / (kFever - kCool), 0.f, 1.f);
  return 0.82f + 0.045f * float(std::min(value, kFever + 4) - kFever);
}

// Shows on the card's gauge once the count has ended, at the reading: a pointer that crept along
// towards the red would say that he is getting worse.
class FeverPointer final : public Component {
 public:
  Ref<MachineOfThermometer> reading;

 private:
  void OnLateUpdate() override {
    constexpr float kHalf = 66;
    node().At(-kHalf + 2 * kHalf * FeverShare(reading->value), 0);
    node().image().SetEnabled(reading->read);
  }
};

// Fills the thermometer's window with the count.
class FeverFill final : public Component {
 public:
  Ref<MachineOfThermometer> reading;

 private:
  void OnLateUpdate() override { node().image().SetFillAmount(FeverShare(reading->value)); }
};

// It springs up when it is shown.
Node& AddMachine(const Surgery& room, std::string name, const Picture& picture, Vec2 place,
                 float scale = 1) {
  Node& machine = room.machines.Sprite(std::move(name), picture).At(place).Scaled(scale).Hidden();
  kit::PopIn(machine).SetEnabled(true);
  return machine;
}

void AddOxygenMask(const Surgery& room) {
  constexpr Vec2 kNoseAndMouth{0, -84};
  Node& glow = kit::Glow(room.tray, 100).At(SlotOf(OxygenMaskTool::kJob.number));
  auto& mask = AddStation<OxygenMaskTool>(room, {"OxygenMask", Art("mask_tray"), Art("mask_held")},
                                          kNoseAndMouth, 70);
  mask.preHint2 = glow;
  mask.oxygenParticle = kit::Bubbles(room.effects).node().At(kHead + kNoseAndMouth).Hidden();
  mask.EnableTween();
}

void AddThermometer(const Surgery& room) {
  auto& thermometer = AddStation<TemperatureTool>(
      room, {"Thermometer", Art("thermometer_tray"), Art("thermometer_held")},
      kit::kMouth - Vec2{0, 8}, 52);
  // The reading is counted in figures, but a child is shown only the bars and the mercury.
  Node& window = thermometer.node().Child("Window").At(21, -35).Turned(-60).Hidden();
  thermometer.temperatureValue = window;
  Node& toolFigures = kit::Figures(window.Child("Figures").Hidden(), "50", 28, kit::kInk);

  Node& machine =
      AddMachine(room, "TemperatureMachine", Art("thermometer_machine"), {-262, 40}, 0.72f);
  machine.Sprite("Mercury", Art("mercury"))
      .At(0, 44)
      .Add<ScaleTweener>(Vec3{1, 0.1f, 1}, Uniform(1), TweenerOptions{.time = 5});
  Node& reading = machine.Child("Reading").At(0, -52);
  auto& readOut = reading.Add<MachineOfThermometer>();
  readOut._setExpression = room.faces;
  readOut.txtValue = kit::TextOf(kit::Figures(reading.Child("Figures").Hidden(), "50", 40));
  readOut.txtValueThermometer = kit::TextOf(toolFigures);
  thermometer.temperatureMachine = machine;

  Node& gauge = reading.Sprite("FeverGauge", Art("fever_gauge"));
  gauge.Sprite("Pointer", Art("fever_pointer")).Add<FeverPointer>().reading = readOut;
  window.Sprite("Fill", Art("fever_window_fill")).Add<FeverFill>().reading = readOut;
}

void AddHeartMachine(const Surgery& room) {
  auto& pad = AddStation<HeartTool>(
      room, {"HeartPad", Art("heart_tray"), Art("heart_held"), Art("heart_beating")}, {0, -372},
      70);
  pad.heartMachine = AddMachine(room, "HeartMachine", Art("monitor"), {0, 440});
  // Down the chair's side and across to the pad on his chest.
  pad.cable = pad.heartMachine->Sprite("Cable", Art("monitor_cable"));
  auto& trace =
      pad.heartMachine->Sprite("Trace", Art("trace_1")).At(-30, 0).Add<HeartbeatAnimation>();
  trace.spriteOfHeartbeat1 = Art("trace_1");
  trace.spriteOfHeartbeat2 = Art("trace_2");
}

void AddPump(const Surgery& room) {
  constexpr Vec2 kArm{-152, -362};
  auto& pump = AddStation<StethoTool>(
      room, {"Pump", Art("pump_tray"), Art("pump_held"), Art("pump_squeezed")}, kArm, 62);
  // The dial stands on the cabinet's top, beside the chair.
  pump.stethoMachine = AddMachine(room, "Gauge", Art("gauge"), {-252, 40});
  pump.stethoMachine->Sprite("Stand", Art("gauge_foot")).At(0, -90);
  // From the bottom of the dial down to the cuff, which lands on the arm below and to the right.
  pump.stethoMachine->Sprite("Hose", Art("gauge_hose")).At(54, -98).Scaled(1, 180.f / 116);
  pump.niddleOfStethoMachine =
      pump.stethoMachine->Sprite("Needle", Art("needle")).Turned(StethoTool::kNeedleAtRest);
  const Vec2 bulb = kHead + kArm + StethoTool::kJob.landing;
  pump.hint4_2 = kit::HintHand(room.effects, "SqueezeHint").At(bulb - Vec2{0, 30}).Hidden();
}

}  // namespace

void BuildCheckUp(Scene& scene) {
  Node& canvas = ClinicCanvas(scene);
  canvas.Sprite("Surgery", Art("surgery"));
  auto& manager = canvas.Child("GameplayCommonManager").Add<GameplayCommonManager>();
  SetExpression& faces = AddSeatedPatient(canvas);
  manager.character1 = faces.node().At(kHead);
  canvas.Sprite("Counter", Art("counter")).At(0, kCounterY);

  const Surgery room{manager,
                     faces,
                     canvas.Child("Machines"),
                     canvas.Child("OnPatient"),
                     canvas.Child("Tray"),
                     canvas.Child("Effects")};
  AddOxygenMask(room);
  AddThermometer(room);
  AddHeartMachine(room);
  AddPump(room);
  Node& allDone = room.tray.Child("AllDone");
  kit::Pulse(allDone).SetEnabled(false);
  manager.bottomBarTools.back() = allDone;
  manager.bottomBarTools[1]->BringToFront();

  manager._completePopUp = AddLevelOverlays(canvas);
  // Whatever the last reading made him feel, the check-up is over and he is pleased.
  manager.onAllDone.Add(faces, &SetExpression::Happy);
  manager._completePopUp->onOpen.Add(faces, &SetExpression::Happy);
}

}  // namespace dentist
