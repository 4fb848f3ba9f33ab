/*
 * Builds the level in which a sore on the lower gum is scanned and then treated in a close-up. The
 * scanner hands over to the room's manager, which is given the popup and its tray. Within the
 * close-up the scraper leads to the gel tube, the tube to the needle, and the needle back to the
 * manager; AddGumLevel creates these three tools before it joins them to each other. The needle's
 * onWorkDone also changes the mouth behind, where the sore gives way to mended gum.
 */
#include "dentist/common/empty_tray.h"
#include "dentist/treatment/gum/gum_tools.h"
#include "dentist/treatment/scenes/scraping.h"
#include "dentist/treatment/scenes/stations.h"
#include "dentist/treatment/scenes/tweezer_station.h"
#include "kit/kit.h"

namespace dentist {
namespace {

constexpr Vec2 kWindow{0, -36};
constexpr Vec2 kWound{0, -116};  // in the window
constexpr Vec2 kInjuryTray{0, -490};
constexpr Vec2 kFromTheRight{560, 0};

// Its layers, from back to front.
struct CloseUp {
  Node& window;
  // Set at kWindow like the window, so one place such as kWound falls on the same spot in both.
  Node& hints;
  Node& tray;
  // A child of the popups layer, not of the window, so places in it must add kWindow: the wound is
  // at (0, -36) + (0, -116) = (0, -152).
  Node& effects;
};

// Returns the sore place on the gum.
Node& AddScanner(const TreatmentRoom& room) {
  Node& sore = room.troubles.Sprite("Sore", "dentist/gum/sore").At(kLowerGum).Scaled(1.25f);
  kit::Pulse(sore.Tagged(FirstTool::kTarget).BoxTrigger({90, 48}));

  // With an entrance of {0, 0} the scanner starts at its resting place instead of sliding in.
  auto& scanner = AddHandTool<FirstTool>(
      BarOf(room, 0), kLeftOfTwo, {0, 0},
      {.name = "Scanner", .inTray = "dentist/gum/scanner", .tip = {0, 40}, .tipSize = {70, 50}});
  room.manager.bottomTools[0] = scanner.node();
  scanner.nextTool = room.manager;
  scanner.hint = AddRings(room, {kLowerGum}, 66);
  scanner.onWorkBegun.Add(room.mouth.face, &PatientMood::React, kit::Mood::Calm, 5);
  AddGuideHand(room.effects, scanner, FirstTool::kTarget);

  Node& scan = room.popups.Sprite("Scan", "dentist/gum/scan").At(0, -110).Scaled(1.08f).Hidden();
  kit::PopIn(scan).SetEnabled(true);
  // The beam runs once: down by 1.3 s, up by 2.6 s, down again to -144 by 3.8 s, then it fades out
  // by 4.2 s.
  scan.Sprite("Beam", "dentist/gum/beam")
      .Add<KeyframeAnimation>(
          Keyframes{
              .position = {{0, {0, 160}}, {1.3f, {0, -160}}, {2.6f, {0, 160}}, {3.8f, {0, -144}}},
              .alpha = {{0, 1}, {3.8f, 1}, {4.2f, 0}}},
          Loop::Once);
  scanner.firstToolImage = scan;
  return sore;
}

CloseUp AddCloseUp(const TreatmentRoom& room) {
  Node& popup = room.popups.Child("GumInjuryPopup").Hidden();
  kit::Shade(popup);
  Node& window = popup.Sprite("Window", "dentist/gum/close_up").At(kWindow);
  room.manager.gumInjuryPopup = popup;
  room.manager._tweenInjuryPopup = kit::PopIn(window, 0.6f);
  room.manager._tweenInjuryPopup->SetEnabled(true);

  Node& hints = popup.Child("Hints").At(kWindow);
  Node& tray = kit::Tray(room.popups, "InjuryTray").At(kInjuryTray).Hidden();
  tray.Add<EmptyTrayFades>();
  room.manager.bottomToolInjury = tray;
  return {window, hints, tray, room.popups.Child("InjuryEffects")};
}

// The tool slides to a fixed place of its own, so its holder is set to make that the tray's middle.
template <class Tool>
Tool& AddWoundTool(const TreatmentRoom& room, const CloseUp& closeUp, const ToolLook& look) {
  // The two offsets cancel, so the tool rests at (0, 0) of the tray and starts out at (560, 0).
  Node& holder = closeUp.tray.Child("Holder").At(-Tool::kArrival);
  Tool& tool = AddHandTool<Tool>(holder, Tool::kArrival, kFromTheRight, look);
  tool.finishParticle = AddFinishParticle(closeUp.effects, kWindow + kWound, {400, 100});
  WinceThenSmile(room, tool);
  return tool;
}

GumFillingTool& AddGel(const TreatmentRoom& room, const CloseUp& closeUp) {
  constexpr Vec2 kNozzle{-70, 70};
  auto& tube = AddWoundTool<GumFillingTool>(
      room, closeUp, {.name = "GelTube", .inTray = "dentist/gum/gel_tube", .tip = kNozzle});
  tube.hint = kit::TargetRing(closeUp.hints, "GelRing", 70).At(kWound).Hidden();

  // The tube sits on the target's origin, which puts its nozzle on the wound.
  Node& target = closeUp.window.Child("GelTarget").At(kWound - kNozzle);
  // The target is at (0, -116) - (-70, 70) = (70, -186) in the window, so the trigger and the gel
  // are shifted by kNozzle to come back onto the wound.
  target.Tagged(GumFillingTool::kTarget).BoxTrigger({300, 70}, kNozzle);
  // Once the gel has soaked in, a gloss of it stays on the cut.
  Node& glaze = closeUp.window.Sprite("GelGlaze", "dentist/gum/gel_glaze").At(kWound).Hidden();
  tube.onWorkDone.Add(glaze, &Node::SetActive, true);
  Node& gel = target.Sprite("Gel", "dentist/gum/gel").At(kNozzle).Scaled(0).Hidden();
  gel.Add<ScaleTweener>(Vec3(0.05f, 0.2f, 1), Uniform(1),
                        TweenerOptions{.time = 5.6f, .ease = Ease::OutSine});
  tube.imgGel = gel.image();

  Particles& bubbles = kit::Bubbles(closeUp.effects);
  bubbles.node().At(kWindow + kWound);
  // Otherwise the bubbles would start as soon as the effects are shown, not when the work begins.
  bubbles.style.playOnEnable = false;
  tube.onWorkBegun.Add(bubbles, &Particles::Play);
  tube.onWorkDone.Add(bubbles, &Particles::Stop);
  AddGuideHand(closeUp.effects, tube, GumFillingTool::kTarget);
  return tube;
}

SewTool& AddNeedle(const TreatmentRoom& room, const CloseUp& closeUp, Image& cut) {
  auto& needle = AddWoundTool<SewTool>(
      room, closeUp,
      {.name = "Needle", .inTray = "dentist/gum/needle", .tip = {-56, 66}, .tipSize = {36, 36}});
  needle.imgCut = cut;
  needle.nextTool = room.manager;
  for (int i = 0; i < SewTool::kStitches; ++i) {
    // To and fro across the cut, so that the needle never rests on the next point.
    Node& point = kit::TargetRing(closeUp.hints, "Stitch", 40).Hidden();
    // The places run (-150, 64), (-90, -64), (-30, 64) from the wound's middle, about 141 apart,
    // well beyond the 34 of each trigger.
    point.At(kWound + Vec2(60 * i - 150, i % 2 == 0 ? 64 : -64));
    needle.cutColliders[i] = point.Tagged(SewTool::kTarget).CircleTrigger(34);
    // Numbered one ahead, because cut_0 is the picture the cut starts with: stitch 0 goes with
    // cut_1.
    needle.cutSprite[i] = fmt::format("dentist/gum/cut_{}", i + 1);
  }
  AddGuideHand(closeUp.effects, needle.node(), SewTool::kTarget,
               [needle = Ref(needle)] { return needle->IsUsable(); });
  return needle;
}

}  // namespace

void AddGumLevel(const TreatmentRoom& room) {
  Node& sore = AddScanner(room);
  AddLeafTweezers(room, kRightOfTwo);

  const CloseUp closeUp = AddCloseUp(room);
  // Made before the dirt and the gel, so that they are drawn over it.
  Image& cut = closeUp.window.Sprite("Cut", "dentist/gum/cut_0").At(kWound).image();
  GreenDirtTool& scraper =
      AddGreenScraper(room, closeUp.tray, closeUp.window, closeUp.hints,
                      {kWound + Vec2(-150, 14), kWound + Vec2(0, 40), kWound + Vec2(146, -4)});
  AddGuideHand(closeUp.effects, scraper, kGreenDirt);
  GumFillingTool& gel = AddGel(room, closeUp);
  SewTool& needle = AddNeedle(room, closeUp, cut);

  auto& relay = closeUp.tray.Child("GelRelay").Add<ToolRelay>();
  relay.tool = gel.node().Hidden();
  scraper.nextTool1 = relay.node();
  scraper.nextTool2 = gel.node();
  gel.nextTool = needle.node();
  needle.onWorkDone.Add(sore, &Node::SetActive, false);
  // The scanner leaves the tray with the close-up; its place keeps it, used and ticked.
  Node& used = BarOf(room, 0).Child("UsedScanner").At(kLeftOfTwo).Hidden();
  used.Sprite("Scanner", "dentist/gum/scanner");
  used.Sprite("Tick", "dentist/tray/tick").At(40, -54).Scaled(0.6f);
  needle.onWorkDone.Add(used, &Node::SetActive, true);
  // The mouth shows the cut as the close-up left it: sewn.
  Node& mended = sore.Parent()->Sprite("Mended", "dentist/gum/gum_mended").At(kLowerGum).Hidden();
  // Hung beside the sore, not under it: the same event switches the sore off, and a child would go
  // with it.
  needle.onWorkDone.Add(mended, &Node::SetActive, true);
}

}  // namespace dentist
