#include <algorithm>
#include <array>

#include "foot/clinic.h"
#include "foot/surgery.h"

namespace playthrough {
namespace {

Condition Free(const Thing& tool) { return Active(tool) && !Tagged(tool, "NotMove"); }

// As a child would, waits for the tool to be back and free before taking it again. A fumble may
// have treated this target on the way to the one before, and the tool, its work done, has gone.
void ApplyWhenFree(Player& player, const Thing& tool, const Thing& target, const Condition& done) {
  player.WaitUntil(done || Free(tool), 8);
  player.Apply(tool, target, done);
}

void CoolAndDrain(Player& player) {
  player.Apply("IcePack", "Swelling", !Shown("Swelling"));
  player.Apply("Syringe", "Pimple", ChildOf("Syringe", "PimpleHolder"));
  player.TapUntil("Syringe", !Shown("Pimple"), 0.5f);
}

void Wash(Player& player) {
  for (const Thing mud : {"Mud1", "Mud2"}) player.Apply("Shower", mud, !TriggerLive(mud));
  for (const std::string graze : {"Graze1", "Graze2"}) {
    player.Step("wipe " + graze, !TriggerLive(graze), [&] {
      player.Grab("Cotton");
      // Just far enough to leave the graze and touch it anew, so that the swab stays on it.
      const float leaves =
          (Thing(graze).TriggerSize().x + Thing("Cotton").TriggerSize().x) / 2 + 10;
      // On the graze until it is clean, as a child rubs, never letting go halfway.
      for (int round = 0; round < 4 && TriggerLive(graze).holds(); ++round)
        player.Rub(graze, {std::min(140.f, leaves), 0}, 8);
      player.Release();
    });
  }
}

void PullOut(Player& player) {
  const std::array<std::string, 3> splinters{"Thorn", "Pin", "Glass"};
  for (const std::string& splinter : splinters) {
    player.Step("pull out the " + splinter, ChildOf(splinter, "Plate"), [&] {
      player.Grab("Tweezer");
      // The tweezer takes whatever splinter it brushes first, and holds one at a time: one taken
      // on the way goes to the plate before this one can be picked.
      const auto held = std::ranges::find_if(
          splinters, [](const std::string& one) { return ChildOf(one, "Tweezer").holds(); });
      if (held == splinters.end()) {
        player.Carry(splinter);
        player.WaitUntil(ChildOf(splinter, "Tweezer"), 2);
      }
      player.WaitUntil(DishOut(), 2);
      player.Carry("Plate", {.tip = Thing(held == splinters.end() ? splinter : *held)});
      player.Wait(0.2f);
      player.Release();
    });
  }
  player.Apply("Plier", "Screw", ChildOf("Plier", "Screw"));
  player.TapUntil("Plier", Active("Tube"), 0.4f);
}

void Dress(Player& player) {
  // From the lowest up, as the rings show them.
  for (const Thing wound : {"ScrewWoundGO", "SmallWound (2)", "SmallWound (1)", "SmallWound (3)"}) {
    ApplyWhenFree(player, "Tube", wound, !Active(wound));
  }
  for (const Thing cut : {"PinCut1", "PinCut2"}) ApplyWhenFree(player, "Jar", cut, !Active(cut));
  player.Apply("BloodSucker", "Cut", ChildOf("BloodSucker", "GashHolder"));
  player.WaitUntil(Active("TapHint"));
  player.TapUntil("ZoomSpot", Active("BlackImage"));
  for (int germ = 1; germ <= 8; ++germ) {
    const Thing insect = "Insect" + std::to_string(germ);
    ApplyWhenFree(player, "Laser", insect, !TriggerLive(insect));
  }
  for (int stitch = 1; stitch <= 5; ++stitch) {
    const Thing place = "StitchPlace" + std::to_string(stitch);
    player.WaitUntil(Active(place) && !Tagged("Stapler", "NotMove"), 4);
    player.Apply("Stapler", place, !TriggerLive(place));
  }
  player.Apply("Bandage", "FootBandage", Shown("FootBandage/Wrap"));
}

void PlaySurgery1(Player& player) {
  AwaitFadeIn(player);
  CoolAndDrain(player);
  Wash(player);
  PullOut(player);
  Dress(player);
}

const Level kSurgery1(FootClinic(), 1, PlaySurgery1);

}  // namespace
}  // namespace playthrough
