#include <optional>

#include "foot/clinic.h"
#include "foot/surgery.h"

namespace playthrough {
namespace {

Condition Free(const Thing& tool) { return Active(tool) && !Tagged(tool, "NotMove"); }

void Scan(Player& player) {
  player.Apply("Scanner", "Ankle", !TriggerLive("Ankle"));
  player.WaitUntil(Reachable("Next"), 15);
  player.Tap("Next");
  player.WaitUntil(InScene("Gameplay3 (1)_FootSurgery"));
}

void Open(Player& player) {
  player.Apply("Knife", "GuideLine", ChildOf("InHand", "GuideLine"));
  const Condition cut{"the cut is made", [] { return Thing("CutLine").FillAmount() >= 1; }};
  player.Step("cut down the line", cut, [&] {
    player.Grab("GuideLine/InHand");
    for (int stroke = 0; stroke < 8; ++stroke) {
      player.MoveFinger({0, -60}, 120);
      player.MoveFinger({0, 60}, 120);
    }
    player.Release();
  });
  for (const std::string forceps : {"Forcep1", "Forcep2"}) {
    player.WaitUntil(Free("Forceps"), 6);
    player.Apply("Forceps", "Cut", ChildOf(forceps, "CutParent"), {.tip = Thing(forceps)});
  }
  player.WaitUntil(Free("Tube"), 8);
  player.Apply("Tube", "Crack", !TriggerLive("Crack"));
  player.WaitUntil(Active("TapHint"), 8);
  player.TapUntil("BrokenBone", Active("BonePlate"));
  player.Apply("BonePlate", "Bone", !TriggerLive("Bone"));
}

// The screw holes lie close together: a tool on its way to one may reach another first. As a
// child follows the rings, which show the holes from the lowest up, each goes to the lowest open.
void EverySpot(Player& player, const std::string& tool, const Condition& over) {
  for (int turn = 0; turn < 10; ++turn) {
    player.WaitUntil(Free(tool) || over, 8);
    if (over.holds()) return;
    std::optional<Thing> next;
    for (int screw : {5, 4, 3, 1, 2}) {
      const Thing spot = "Screw (" + std::to_string(screw) + ")";
      if (!next && TriggerLive(spot).holds()) next = spot;
    }
    if (!next) return;
    player.Apply(tool, *next, !TriggerLive(*next) || over);
  }
}

void Close(Player& player) {
  EverySpot(player, "ScrewTool", Active("Drill"));
  player.WaitUntil(Free("Drill"), 4);
  player.Wait(0.6f);  // the holes open to the drill one by one
  EverySpot(player, "Drill", Active("Stapler"));
  for (int stitch = 1; stitch <= 8; ++stitch) {
    const Thing spot = "StitchSpot" + std::to_string(stitch);
    player.WaitUntil(Free("Stapler") && TriggerLive(spot), 12);
    player.Apply("Stapler", spot, !TriggerLive(spot));
  }
}

void PlaySurgery3(Player& player) {
  AwaitFadeIn(player);
  Scan(player);
  Open(player);
  Close(player);
}

const Level kSurgery3(FootClinic(), 3, PlaySurgery3);

}  // namespace
}  // namespace playthrough
