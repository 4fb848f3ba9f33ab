#include <algorithm>

#include "heart/common/patient_animations.h"
#include "heart/selection_angina/scenes/stations.h"
#include "heart/selection_angina/tools/sp_sugar.h"

namespace heart {
namespace {

constexpr int kLowest = 90;
constexpr int kHighest = 175;  // every reading that the meter gives, 160 and up, lies in the red
constexpr float kGaugeHalf = 96;

// Rides along the gauge with the meter's count.
class SugarPointer : public Component {
 public:
  Ref<SP_Sugar> meter;

 private:
  void OnLateUpdate() override {
    const float share = float(meter->initial_sugarlevel - kLowest) / float(kHighest - kLowest);
    node().At(-kGaugeHalf + 2 * kGaugeHalf * std::clamp(share, 0.f, 1.f), 0);
  }
};

}  // namespace

void AddSugarMeter(const CheckUpRoom& room, int holder) {
  constexpr Vec2 kFingertip{-36, 10};
  const ToolLook look{"SugarMeter", "heart/checkup/sugar_meter_tray",
                      "heart/checkup/sugar_meter_held", TipFor(SP_Sugar::kLanding)};
  Node& closeUp = room.machines.Child("FingerFrame")
                      .At(0, 80)
                      .Sprite("Finger", fmt::format("heart/checkup/finger_{}", room.patient))
                      .At(SP_Sugar::kPopupAway);
  Node& target = closeUp.Child(SP_Sugar::kTarget).At(kFingertip).CircleTrigger(48);
  Node& hand = room.onPatient.Child("PatientsHand").At(kForearm + Vec2{0, -60});
  hand.Add<LearpTowards>();

  auto& meter = AddTool<SP_Sugar>(room.manager, holder, look, hand);
  meter.node().Add<Sp_SugarMachine>();
  meter.sugarPopup = closeUp;
  meter.HintObject = AddGhost(target, look, SP_Sugar::kLanding);
  kit::TargetRing(*meter.HintObject).At(look.tip);
  meter.blood = closeUp.Sprite("Blood", "heart/checkup/blood_drop").At(kFingertip + Vec2{0, 8});
  kit::PopIn(*meter.blood, 1);

  // The gauge is the reading: green is well, red is too much sugar. The meter's figures, which a
  // child cannot read, are kept out of sight.
  Node& gauge = closeUp.Sprite("SugarGauge", "heart/checkup/sugar_gauge").At(-20, 190).Scaled(2);
  gauge.Sprite("Pointer", "heart/checkup/sugar_pointer").Add<SugarPointer>().meter = meter;
  Node& figures = closeUp.Child("Reading").Hidden();
  meter.sugar_reading = kit::TextOf(kit::Figures(figures, "90", 68, kit::kInk));
  meter.sugar_reading->SetEnabled(false);
  // A red arrow under the gauge's red end says that the reading is too high.
  Node& verdict = closeUp.Sprite("TooHigh", "heart/checkup/reading_high").At(172, 104);
  meter.onReadingDone.Add(kit::PopIn(verdict), &Tweener::SetEnabled, true);
}

}  // namespace heart
