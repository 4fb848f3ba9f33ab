/*
 * Builds a level of two tray tools, a spray for the bad breath and a polisher for eight stained
 * teeth. AddTrayTool enlists each tool with the manager, and the tool's index then ties it to a
 * hidden group of troubles. Rings, froth and sparkles go into other layers of the room at the same
 * coordinates, since the layers share one frame. Events raised by the tools and the stains drive
 * the patient's face, the particles and the sounds.
 */
#include "dentist/treatment/scenes/stations.h"
#include "dentist/treatment/tools/spray.h"
#include "dentist/treatment/tools/stain_remover.h"
#include "kit/kit.h"

namespace dentist {
namespace {

constexpr Vec2 kBadBreath{-20, -96};
constexpr Vec2 kNozzle{-34, 66};
constexpr std::array kStainedTeeth{kUpperTeeth[1], kUpperTeeth[2], kUpperTeeth[4], kUpperTeeth[5],
                                   kLowerTeeth[2], kLowerTeeth[3], kLowerTeeth[5], kLowerTeeth[6]};

void AddBadBreath(Node& troubles) {
  // The tag must stay the same as the one AddSpray gives its guide hand.
  Node& spot = troubles.Child("BadBreath").At(kBadBreath).Tagged("SprayCollider");
  spot.BoxTrigger({150, 80});
  kit::Pulse(spot.Sprite("Slime", "dentist/stains/slime"), 1.05f, 0.7f);
  spot.Child("Fumes").Add<Particles>(ParticleStyle{.pictures = {"dentist/stains/fume"},
                                                   .burst = 2,
                                                   .rate = 3,
                                                   .life = {1.2f, 1.8f},
                                                   .area = {190, 20},
                                                   .direction = {70, 110},
                                                   .speed = {50, 90},
                                                   .scale = {0.7f, 1},
                                                   .endScale = 1.4f});
}

void AddSpray(const TreatmentRoom& room) {
  auto& spray = AddTrayTool<SprayTool>(room, kLeftOfTwo,
                                       {.name = "SprayTool",
                                        .inTray = "dentist/stains/spray_tray",
                                        .held = "dentist/stains/spray_up",
                                        .working = "dentist/stains/spray_down",
                                        .tip = kNozzle});
  spray.sprayParticle = kit::Spray(spray.node(), 180).node().At(kNozzle).Hidden();
  // Radius 76 makes a ring 152 across, just wider than the 150 of the trigger box.
  spray.hint = AddRings(room, {kBadBreath}, 76);
  spray.finishParticle = AddFinishParticle(room.effects, kBadBreath, {260, 110});
  AddBadBreath(AddTroubles(room, spray.Index()));
  AddGuideHand(room.effects, spray, "SprayCollider");
  ReactTo(spray.onWorkBegun, room, kit::Mood::Calm, 3);
  // SetMood takes no duration, unlike React, so calm is set as the mood itself and the 2.2 seconds
  // of happiness are asked for after it.
  spray.onWorkDone.Add(room.mouth.face, &PatientMood::SetMood, kit::Mood::Calm);
  ReactTo(spray.onWorkDone, room, kit::Mood::Happy, 2.2f);
}

void AddPolisher(const TreatmentRoom& room) {
  auto& polisher = AddTrayTool<BrownDirtRemoverTool>(room, kRightOfTwo,
                                                     {.name = "BrownDirtRemoverTool",
                                                      .inTray = "dentist/stains/polisher_tray",
                                                      .held = "dentist/stains/polisher_0",
                                                      .working = "dentist/stains/polisher_1",
                                                      .tip = {-50, 110},
                                                      .tipSize = {52, 52}});
  polisher.hint = room.hints.Child("Rings").Hidden();
  polisher.hint->Add<kit::OneRingAtATime>();
  polisher.finishParticle = AddFinishParticle(room.effects, kMouthMiddle, {460, 380});
  AddGuideHand(room.effects, polisher, "BrownDirtCollider");

  Node& troubles = AddTroubles(room, polisher.Index());
  for (int i = 0; const ToothPlace& tooth : kStainedTeeth) {
    // The three pictures are dealt out in turn: the eight teeth get 0, 1, 2, 0, 1, 2, 0, 1.
    Node& patch =
        AddOnTooth(troubles, "Stain", fmt::format("dentist/stains/stain_{}", i++ % 3), tooth);
    auto& stain = patch.Tagged("BrownDirtCollider").BoxTrigger({64, 84}).Add<BrownDirtCollider>();
    stain._brownDirtRemoverTool = polisher;
    stain.hint = kit::TargetRing(*polisher.hint, "TargetRing", 34).At(tooth.at);

    // The froth hangs in the effects layer, not on the patch, so it does not go when the patch
    // does.
    Particles& froth = kit::Bubbles(room.effects);
    froth.node().At(tooth.at);
    froth.style.burst = 2;
    // With no steady rate and no start on enabling, the froth waits for onRubbed to play it, and
    // then comes as a burst of two.
    froth.style.rate = 0;
    froth.style.playOnEnable = false;
    stain.onRubbed.Add(froth, &Particles::Play);
    stain.onGone.Add(AddFinishParticle(room.effects, tooth.at, {60, 70}), &Node::SetActive, true);
    stain.onGone.Add([] { Sounds().PlayDoneEffectSound(); });
    ReactTo(stain.onGone, room, kit::Mood::Happy, 0.8f);
  }
}

}  // namespace

// The polisher goes first, so the stains' group comes before the bad breath's among the room's
// troubles.
void AddStainLevel(const TreatmentRoom& room) {
  AddPolisher(room);
  AddSpray(room);
}

}  // namespace dentist
