#include "heart/selection_angina/scenes/stations.h"
#include "heart/selection_angina/tools/ang_rod.h"

namespace heart {
namespace {

// Just the width of the gap between the fat; each press then widens both alike.
constexpr float kClosedStent = 0.42f;

// Over her chest and no higher, so that her face is seen to change as the artery opens.
constexpr Vec2 kCloseUpPlace{0, -206};
constexpr float kCloseUpScale = 0.62f;

void AddArteryCloseUp(const CheckUpRoom& room, ANG_rod& catheter) {
  constexpr Vec2 kPlace = kCloseUpPlace;
  Node& closeUp = room.machines.Child("ArteryCloseUp").At(kPlace).Scaled(kCloseUpScale);
  kit::PopIn(closeUp, 0.4f);
  closeUp.Add<PositionTweener>(
      kPlace, Vec3{0, -1240}, TweenerOptions{.time = 0.3f, .ease = Ease::InQuad, .enabled = false});
  catheter.rodPopup = closeUp;

  // Once the blood flows again the lens shrinks down over the blanket, so that she is seen whole
  // and mended before it leaves.
  Node& lens = closeUp.Child("Lens");
  const TweenerOptions aside{
      .time = 0.6f, .delay = 0.8f, .ease = Ease::InOutSine, .enabled = false};
  catheter.onArteryOpened.Add(lens.Add<PositionTweener>(Vec3{}, Vec3{0, -420}, aside),
                              &Tweener::SetEnabled, true);
  catheter.onArteryOpened.Add(lens.Add<ScaleTweener>(Uniform(1), Uniform(0.7f), aside),
                              &Tweener::SetEnabled, true);

  Node& window = lens.Sprite("Window", "heart/checkup/artery");
  window.Add<RectMask>(window.image().Size());
  catheter.bloodParticle = window.Child("Blood").At(0, -330).Add<Particles>(ParticleStyle{
      .pictures = {"heart/checkup/blood_cell"},
      .rate = 26,
      .life = {1.8f},
      .area = {150, 0},
      .direction = {90},
      .speed = {480, 640},
      .scale = {0.7f, 1},
      .spin = {-120, 120},
      .playOnEnable = false,
  });
  catheter.charbi1 = window.Sprite("Fat", "heart/checkup/fat").At(-100, 0).Turned(-90);
  catheter.charbi2 = window.Sprite("Fat", "heart/checkup/fat").At(100, 0).Turned(90);

  // The balloon and the stent sit 18 to the right of the rod's origin.
  constexpr Vec2 kOutside{-18, -540};
  Node& rod = window.Child("Rod").At(kOutside);
  rod.Add<PositionTweener>(kOutside, Vec3{-18, -7},
                           TweenerOptions{.time = 1.8f, .ease = Ease::InOutSine, .enabled = false});
  rod.Sprite("Wire", "heart/checkup/catheter_wire").At(18, 0);
  catheter.rod = rod;
  catheter.baloon = rod.Sprite("Balloon", "heart/checkup/balloon").Scaled(kClosedStent - 0.02f, 1);
  catheter.jaali = rod.Sprite("Stent", "heart/checkup/stent").Scaled(kClosedStent, 1);
  lens.Sprite("Frame", "heart/checkup/artery_frame");
}

void AddBalloonPump(const CheckUpRoom& room, ANG_rod& catheter) {
  // Below the close-up, clear of its frame, and whole on the screen.
  constexpr Vec2 kAway{-76, -880};
  Node& pump = room.machines.Sprite("Pump", "heart/checkup/balloon_pump").At(kAway).Scaled(0.78f);
  pump.Add<PositionTweener>(kAway, Vec3{-76, -544},
                            TweenerOptions{.time = 0.5f, .ease = Ease::OutBack, .enabled = false});
  catheter.pumpObj = pump;
  catheter.pump = pump.Sprite("Bellows", "heart/checkup/balloon_pump_bellows").At(-26, -68);
  catheter.pumpCover = pump.Add<Button>();
  catheter.okButton = pump.image();
  kit::OnClick(pump).Add(catheter, &ANG_rod::StrechGandagi);
  AddTapHint(pump, "PumpHint").At(22, 44).Scaled(0.66f);
}

}  // namespace

void AddCatheter(const CheckUpRoom& room, int holder) {
  const ToolLook look{"Catheter", "heart/checkup/catheter_tray", "heart/checkup/catheter_held",
                      TipFor(ANG_rod::kLanding)};
  Node& target = room.onPatient.Child(ANG_rod::kTarget).At(kForearm).CircleTrigger(52);

  auto& catheter = AddTool<ANG_rod>(room.manager, holder, look, target);
  catheter._bicepInjectionPoint = target.Sprite("Entry", "heart/checkup/plaster").Hidden();
  catheter.HintObject = AddGhost(target, look, ANG_rod::kLanding);
  catheter._injectionLagaDo = catheter.moving_tool->Add<shell::TweenPlayer>(
      shell::TweenRecipe{.callType = shell::CallType::WhenEnabled,
                         .tweenType = shell::TweenType::ScaleTo,
                         .tweenValue = Uniform(0.7f),
                         .duration = 0.7f,
                         .delay = 0.3f,
                         .easeType = Ease::InOutSine,
                         .callbackTrigger = shell::CallbackTrigger::oncomplete},
      false);
  catheter._injectionLagaDo->eventCallbacks.Add(catheter, &ANG_rod::ShowStuntPopUp);
  // In, it is out of sight under the close-up, where she calms down while the stent goes in.
  catheter._injectionLagaDo->eventCallbacks.Add(*catheter.moving_tool, &Node::SetActive, false);
  catheter._injectionLagaDo->eventCallbacks.Add(room.face, &kit::PatientFace::SetMood,
                                                kit::Mood::Calm);
  catheter.levelComplete = room.levelComplete;
  AddArteryCloseUp(room, catheter);
  AddBalloonPump(room, catheter);
  WinceOn(catheter.onLanded, room);
  CureOn(catheter.onArteryOpened, room);
  catheter.onArteryOpened.Add(*catheter.moving_tool, &Node::SetActive, false);
}

}  // namespace heart
