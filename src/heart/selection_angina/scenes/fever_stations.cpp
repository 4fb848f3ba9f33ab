#include <algorithm>

#include "heart/selection_angina/scenes/stations.h"
#include "heart/selection_angina/tools/sp_therm.h"

namespace heart {
namespace {

// The window's bar is green up to a normal reading and red from a fever on.
constexpr int kCoolest = 90;
constexpr int kHottest = 106;

// Fills the thermometer's window as far as its reading, and blinks with the reading.
class FeverBar : public Component {
 public:
  Ref<SP_Therm> thermometer;

 private:
  void OnLateUpdate() override {
    const float share = float(thermometer->upper_reading - kCoolest) / float(kHottest - kCoolest);
    node().image().SetFillAmount(std::clamp(share, 0.f, 1.f));
    node().image().SetEnabled(thermometer->ThermText->IsEnabled());
  }
};

Node& AddFeverPopup(const CheckUpRoom& room, SP_Therm& thermometer) {
  const kit::PopupParts popup = kit::Popup(room.popups, "FeverPopup", "A fever!", {580, 620});
  kit::PopIn(popup.panel).SetEnabled(true);
  popup.panel.Sprite("Portrait", kit::Portrait(room.patient, kit::Mood::Worried)).At(-110, 40);
  kit::Bob(popup.panel.Sprite("Heat", "heart/checkup/heat").At(36, 170).Scaled(0.8f));
  // A thermometer filled up to the top says "hot" without a number.
  popup.panel.Sprite("Reading", "heart/checkup/fever").At(160, 30).Scaled(0.95f);
  Node& treat = kit::WideButton(popup.panel, "Treat", kit::icon::kTick).At(0, -216);
  kit::Pulse(treat, 1.05f);
  kit::OnClick(treat).Add(thermometer, &SP_Therm::CallNextTool);
  return popup.root;
}

Node& AddClock(const CheckUpRoom& room) {
  // It rises from under the blanket at the foot of the bed, clear of her hands and of the
  // corner's button, and sinks back there.
  constexpr Vec2 kPlace{120, -522};
  constexpr Vec2 kAway{110, -1100};
  Node& clock = room.machines.Sprite("Clock", "heart/checkup/clock").At(kAway).Scaled(0.8f);
  clock.Add<PositionTweener>(kAway, kPlace,
                             TweenerOptions{.time = 0.5f, .ease = Ease::OutBack, .enabled = false});
  // One turn takes as long as the medicine does.
  kit::Spin(clock.Sprite("Hand", "heart/checkup/clock_hand"), 10).SetEnabled(false);
  kit::Sway(clock, 3, 0.5f);
  return clock;
}

}  // namespace

void AddThermometer(const CheckUpRoom& room, int holder) {
  const ToolLook look{"Thermometer", "heart/checkup/thermometer_tray",
                      "heart/checkup/thermometer_held", TipFor(SP_Therm::kLanding), 45};
  Node& target = room.onPatient.Child(SP_Therm::kTarget).At(kMouth).CircleTrigger(48);

  auto& thermometer = AddTool<SP_Therm>(room.manager, holder, look, target);
  thermometer.HintObject = AddGhost(target, look, SP_Therm::kLanding);
  thermometer.SendOutPosition = {kOutOfSightX, 0};
  thermometer.upper_reading = 90;
  // A child reads the window's bar, not figures: the reading itself is kept out of sight.
  Node& window = thermometer.moving_tool->Child("Window").At(-176, 0);
  thermometer.ThermText =
      kit::TextOf(kit::Figures(window.Child("Reading").Hidden(), "90", 44, kit::kInk));
  window.Sprite("FeverTrack", "heart/checkup/fever_track");
  window.Sprite("FeverFill", "heart/checkup/fever_fill").Add<FeverBar>().thermometer = thermometer;
  thermometer.PopUp = AddFeverPopup(room, thermometer);
  // Not the cheer that follows every other step: a fever is nothing to laugh at. Told after the
  // room's cheer, so the worry is what shows.
  room.manager.onStepDone.Add(thermometer, &SP_Therm::StepDone);
  thermometer.onFever.Add(room.face, &kit::PatientFace::React, kit::Mood::Worried, 2.3f);
}

ANG_capsule& AddCapsule(const CheckUpRoom& room, int holder) {
  const ToolLook look{"Capsule", "heart/checkup/capsule"};
  Node& mouth = room.onPatient.Sprite("OpenMouth", "heart/checkup/open_mouth");
  Node& target = room.onPatient.Child(ANG_capsule::kTarget).At(kMouth).CircleTrigger(48);

  auto& capsule = AddTool<ANG_capsule>(room.manager, holder, look, target);
  capsule.Mounth = mouth.At(kMouth).Hidden();
  capsule.HintObject = AddGhost(target, look, ANG_capsule::kLanding).Scaled(0.5f);
  kit::TargetRing(*capsule.HintObject, "Ring", 124);
  capsule.TimerObj = AddClock(room);
  capsule.levelComplete = room.levelComplete;
  capsule.onLanded.Add(room.face, &kit::PatientFace::SetMood, kit::Mood::Calm);
  return capsule;
}

}  // namespace heart
