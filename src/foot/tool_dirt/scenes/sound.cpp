/*
 * Gives a leg level its sounds and its ending. One function hangs a sound controller on the scene
 * and fills its sources by clip name. The other adds the closing popup, puts the mended patient on
 * its panel in a gold frame, and ties its opening to the legs manager's event. The patient's index
 * goes through SkinOf, as it does for the patient above the leg, so that both show the same
 * person.
 */
#include "foot/tool_dirt/scenes/sound.h"

#include "foot/shell/last_popup.h"
#include "foot/shell/scenes/frame.h"
#include "foot/shell/scenes/portrait.h"
#include "foot/tool_dirt/scenes/patient.h"
#include "foot/tool_dirt/sound_controller_script.h"
#include "kit/kit.h"

namespace foot::tool_dirt {
namespace {

// Puts the folder before a bare name: "music" becomes "foot/tool_dirt/music". Clips under "shell/"
// are named in full instead.
Clip Ours(std::string_view name) { return fmt::format("foot/tool_dirt/{}", name); }

// This is added to a star's own height, while kButtonsAt replaces a button's height outright.
constexpr float kStarsUp = 30;
constexpr float kButtonsAt = -200;

// On the panel the mended patient smiles out of the same gold frame as she waited in, so that her
// braids and her shoulders stay inside it, clear of the stars below.
void FramedOnThePanel(Node& panel, int kitPatient) {
  // A panel without this node keeps its stars and buttons where they were.
  Node* round = panel.Descendant("HappyPatient");
  if (!round) return;
  Node& window = AddPortraitFrame(*round->Parent());
  // AddPortraitFrame returns the window inside the frame, so the frame itself is placed and scaled
  // through the window's parent.
  window.Parent()->At(round->LocalPosition() + Vec3{0, 16, 0}).Scaled(0.82f);
  PatientInFrame(window, kitPatient, kit::Mood::Happy);
  round->SetActive(false);
  // The frame a little smaller, the stars and the buttons come up with it, so that the buttons
  // stand inside the panel's inner border with room below them.
  Node& card = *round->Parent();
  for (int i = 0; i < card.ChildCount(); ++i) {
    Node& each = card.ChildAt(i);
    const Vec3 at = each.LocalPosition();
    // A star at height 40 goes to 70; a button at any height lands at -200 and keeps its x.
    if (each.name == "Star") each.SetLocalPosition(at + Vec3{0, kStarsUp, 0});
    if (each.name == "Home" || each.name == "Done") each.SetLocalPosition({at.x, kButtonsAt, 0});
  }
}

}  // namespace

void AddSoundController(Scene& scene) {
  auto& sound = scene.Child("SoundControllerScript").Add<SoundControllerScript>();
  sound.audio_BG = sound.AddSource(Ours("music"));
  sound.audio_Suck = sound.AddSource(Ours("suck"));
  sound.soapRub = sound.AddSource(Ours("soap_rub"));
  sound.audio_InjectionInsert = sound.AddSource("shell/needle_in");
  sound.audio_Bandage = sound.AddSource("shell/bandage");
  sound.audio_Buzzer = sound.AddSource(Ours("buzzer"));
  sound.audio_CottonRub = sound.AddSource("shell/cotton_rub");
  sound.audio_Laser = sound.AddSource("shell/laser");
  sound.audio_Spray = sound.AddSource("shell/spray");
  sound.audio_KillingGerms = sound.AddSource(Ours("germ_pop"));
  sound.audio_Gel = sound.AddSource(Ours("gel"));
  sound.audio_ScrewDriver = sound.AddSource(Ours("screwdriver"));
  sound.audio_CatchingBugs = sound.AddSource(Ours("catch_bug"));
  sound.audio_Machine = sound.AddSource(Ours("massager"));
  sound.audio_Scratch = sound.AddSource(Ours("scratch"));
  sound.audio_Shower = sound.AddSource(Ours("shower"));
  sound.audio_Tweezer = sound.AddSource("shell/tweezer_pick");
  sound.audio_Bubbles = sound.AddSource(Ours("bubbles"));
  sound.audio_Cracker = sound.AddSource(Ours("file_rasp"));
  sound.audio_Ice = sound.AddSource(Ours("ice"));
  sound.audio_FinishParticle = sound.AddSource("shell/sparkle");
  sound.audio_XRay = sound.AddSource(Ours("xray"));
  sound.audio_Screw = sound.AddSource("shell/screw_tighten");
  sound.audio_BonePlate = sound.AddSource(Ours("bone_plate"));
  sound.audio_GoodJob = sound.AddSource("shell/good_job");
  sound.audio_ButtonTap = sound.AddSource("shell/button_tap");
  sound.lvlCompVocal = sound.AddSource(Ours("yay"));
  sound.germsVocal = sound.AddSource(Ours("gasp"));
  sound.lazerVocal = sound.AddSource(Ours("ooh"));
  sound.injectionVocal = sound.AddSource(Ours("ow"));
  sound.audio_BoneTweezer = sound.AddSource(Ours("bone_click"));
  // Starts on the same clip that opens the happy list below.
  sound.audioSourceForContinousSounds = sound.AddSource(Ours("happy_1"));
  sound._happySound = {Ours("happy_1"), Ours("happy_2"), Ours("happy_3")};
  sound._sadSound = {Ours("sad_1"), Ours("sad_2")};
}

// Set manager.level before this call, since it is read here. `patient` runs from 0 to 3; SkinOf
// throws on any other index.
Node& AddLevelEnd(Node& canvas, ManagerLegsSwipe& manager, int patient) {
  auto& popup = canvas.Child("LastPopup").Add<LastPopup>();
  popup.level = manager.level;
  popup.FinishPop = AddFinishPanel(popup.node(), popup, SkinOf(patient));
  // Comes after FinishPop is set, since it rearranges that very panel.
  FramedOnThePanel(*popup.FinishPop, SkinOf(patient));
  manager.openPopup.Add(popup, &LastPopup::LastPopUpScaleUp);
  return popup.node();
}

}  // namespace foot::tool_dirt
