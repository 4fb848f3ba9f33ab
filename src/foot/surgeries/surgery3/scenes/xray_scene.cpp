#include "foot/surgeries/common/tool_building.h"
#include "foot/surgeries/surgery3/incision.h"
#include "foot/surgeries/surgery3/scenes/surgery3_scenes.h"
#include "kit/kit.h"

namespace foot {
namespace {

// The scanner's light glows as strongly as the bones show while its beam is lit, so that the x-ray
// is seen to come from the scanner; it goes out with the beam, so that the scanner is not carried
// home still glowing.
class GlowsWithTheBones final : public Component {
 public:
  Ref<Image> bones;
  Ref<Image> beam;

 private:
  void OnUpdate() override {
    const float lit = beam->IsEnabled() ? beam->ShownAlpha() : 0;
    node().image().color.a = std::min(bones->ShownAlpha(), lit);
  }
};

// The x-ray shows the bones behind the scanner's beam as it passes over them, from the heel up,
// once and for good: from the first moment the beam is lit they show up to it, so that it is never
// seen to pass over plain skin; near the toes, which reach past where the sweep ends, they run a
// little ahead of it, so that the whole foot shows as the sweep ends.
class ShownBehindTheBeam final : public Component {
 public:
  Ref<Node> beam;
  // The beam's height in the picture's frame as the first sweep begins, and how far it goes.
  float from = 0, sweep = 1;

 private:
  // Late, after the scan has lit the beam and moved it this frame.
  void OnLateUpdate() override {
    if (!beam->image().IsEnabled()) return;
    Image& bones = node().image();
    const Rect area = bones.Area();
    const float y = node().WorldToLocal(beam->LocalToWorld(Vec3{0, 0, 0})).y;
    const float swept = std::clamp((y - from) / sweep, 0.f, 1.f);
    const float edge = y + (area.max.y - (from + sweep)) * swept;
    bones.SetFillAmount(std::max(bones.FillAmount(), (edge - area.min.y) / area.Size().y));
  }
};

// Once the line of light that clears the x-ray is on its way, the x-ray shows only below it.
class ClearedAboveTheLine final : public Component {
 public:
  Ref<Node> line;

 private:
  void OnLateUpdate() override {
    if (!line->IsActive()) return;
    Image& bones = node().image();
    const Rect area = bones.Area();
    const float y = node().WorldToLocal(line->LocalToWorld(Vec3{0, 0, 0})).y;
    bones.SetFillAmount(std::min(bones.FillAmount(), (y - area.min.y) / area.Size().y));
  }
};

// Where it hurts, over the broken bone.
constexpr Vec2 kSore{-55, 250};
// The bones' middle, and the scanner's lens below its own middle.
constexpr Vec2 kBones{0, 100};
constexpr float kLensBelow = 134;
// The next button's place, on the screen's scale.
constexpr Vec2 kNextPlace{0, -470};

}  // namespace

void BuildXray(Scene& scene) {
  // The level's popup comes in the next scene, which is where the level is played out.
  LevelFrame frame = AddLevelFrame(scene, 3, false);
  AddRoom(frame);
  frame.stage.Sprite("Foot", "foot/level1/foot").At(0, 100);
  // Where it hurts, over the broken bone, so that a child sees what the x-ray is for.
  frame.stage.Sprite("Sore", "foot/level3/sore").At(kSore);
  // Under the blanket, as the foot is, so that the x-ray ends where the foot goes under it.
  Image& bones = frame.stage.Sprite("Bones", "foot/level3/xray_bones").At(kBones).image();
  bones.CrossFadeAlpha(0, 0);
  bones.fill = Fill::FromBottom;
  bones.SetFillAmount(0);
  // It starts above the toes and ends under the blanket, below the heel.
  Node& clearingLine = frame.stage.Sprite("ClearingLine", "foot/level3/scan_blue")
                           .At(kBones + Vec2{0, 660})
                           .Hidden();
  bones.node().Add<ClearedAboveTheLine>().line = clearingLine;
  AddBlanket(frame);
  kit::PatientFace& patient = AddPatientPortrait(frame);
  // The scanner is brought to where it hurts, and from there starts its sweeps at the heel.
  AddTarget(frame.stage, "Ankle", {}, kSore, "Ankle", {220, 180});
  Node& hints = frame.stage.Child("Hints");

  auto& scanner =
      AddTool<G3XrayScript>(frame, "Scanner", "foot/level3/scanner",
                            {.trigger = {120, 120}, .grip = {280, 260}, .restSize = 0.8f}, true);
  Node& held = scanner.node().Sprite("InHand", "foot/level3/scanner").Hidden();
  scanner.inHand = held;
  scanner.hints = {RingHint(hints, kSore, 150)};
  Node& glow = scanner.node().Sprite("ScanGlow", "foot/level3/scan_glow");
  glow.SetSiblingIndex(0);
  glow.image().color.a = 0;
  auto& glowing = glow.Add<GlowsWithTheBones>();
  glowing.bones = bones;
  // The beam comes out of the lens, across the sole, and goes where the scanner goes.
  Node& beam = scanner.node().Sprite("Beam", "foot/level3/scan_blue").At(0, -kLensBelow);
  glowing.beam = beam.image();
  beam.SetSiblingIndex(1);
  beam.image().SetEnabled(false);
  scanner.looks = {held, glow, beam};
  scanner.beam = beam;
  scanner.bone = bones;
  scanner.clearingLine = clearingLine;
  scanner.clearedAt = Vec3(kBones + Vec2{0, -500});
  auto& shown = bones.node().Add<ShownBehindTheBeam>();
  shown.beam = beam;
  shown.from = kTrayPlace.y + kScanStart.y - kLensBelow - kBones.y;
  shown.sweep = kSweepHeight;
  Node& flash = frame.stage.Sprite("BreakFlash", "foot/level3/break_flash").At(kSore).Hidden();
  flash.Add<ScaleTweener>(Vec3{0.85f, 0.85f, 1}, Vec3{1.15f, 1.15f, 1},
                          TweenerOptions{.time = 0.25f, .loop = Loop::PingPong, .enabled = false});
  scanner.breakFlash = flash;
  // The stars of "found it" burst on the break, where the child is to look: a little above it, as
  // they fall as they spread.
  scanner.foot = frame.stage.Child("FoundIt").At(kSore + Vec2{0, 45});
  // An arrow alone, which a child who cannot read still follows, big and green for "go", once the
  // basin has gone: on the blanket where the basin stood, below the x-ray's heel and clear of the
  // blanket's seam, with a hand tapping on it.
  Node& next = kit::RoundButton(kit::ScreenHolder(frame.canvas, "NextHolder"), "Next",
                                kit::icon::kNext, kit::Hue::Green)
                   .At(kNextPlace)
                   .Scaled(0);
  // A soft light behind it, so that it stands out on the blanket's green.
  kit::Glow(next, 84).SetSiblingIndex(0);
  // A sleepy moon on its corner: where it leads, the boy is put to sleep.
  next.Sprite("SleepyMoon", "foot/level3/sleepy_moon").At(-40, 38).Scaled(0.7f);
  kit::HintHand(next, "TapNext").At(10, -10).Scaled(0.48f);
  kit::OnClick(next).Add(scanner, &G3XrayScript::ProceedClick, 0);
  // The operation follows: he dozes off as it is asked for, and it opens on him asleep.
  DozeOffWhenPressed(next, patient);
  scanner.nextButton = next;
  AddLevelCurtain(scene);
}

}  // namespace foot
