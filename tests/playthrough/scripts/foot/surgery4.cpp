#include <algorithm>

#include "foot/clinic.h"
#include "foot/surgery.h"

namespace playthrough {
namespace {

Condition Free(const Thing& tool) { return Active(tool) && !Tagged(tool, "NotMove"); }

// This level's scraps dish rests on the sheet at the foot's left.
Condition ScrapsDishOut() {
  return {"the dish is out beside the foot", [] {
            const float x = Thing("Plate").Spot().x;
            return x > 160 && x < 200;
          }};
}

void CutAndClear(Player& player) {
  player.Apply("Scissor", "Bandage", !TriggerLive("Bandage"));
  const Condition cut{"the bandage is cut open", [] { return Thing("Bandage").FillAmount() <= 0; }};
  player.Step("cut the bandage", cut, [&] {
    player.Grab("Bandage/InHand");
    for (int stroke = 0; stroke < 8; ++stroke) {
      player.MoveFinger({0, 60}, 120);
      player.MoveFinger({0, -60}, 120);
    }
    player.Release();
  });
  // The clipper takes whichever piece it touches first, and shows it until the plate has it.
  const Thing held = "Clipper/InHand";
  const auto carrying = [held] { return held.Picture() != "foot/level4/clipper"; };
  player.Step("plate the pieces", Active("PieceOnPlate1") && Active("PieceOnPlate2"), [&] {
    player.Grab("Clipper");
    if (!carrying()) {
      const Thing piece = Shown("BandageFoot (1)").holds() ? "BandageFoot (1)" : "BandageFoot (2)";
      player.Carry(piece, {.tip = held});
      player.WaitUntil({"a piece is held", carrying}, 2);
    }
    player.WaitUntil(ScrapsDishOut(), 2);
    // Straight down beside the foot to the dish on the sheet, onto its right-hand side.
    player.Carry("Plate", {.offset = {30, 0}, .tip = held});
    player.Wait(0.2f);
    player.Release();
  });
}

void MendVeins(Player& player) {
  const std::string tops[] = {"CellTop (1)", "CellTop (2)", "CellTop (3)", "CellTop (4)",
                              "CellMidTop (2)"};
  const std::string bottoms[] = {"CellDown (1)", "CellDown (2)", "CellDown (3)", "CellDown (4)",
                                 "CellMidDown (1)"};
  const auto joined = [](int vein) { return Shown("Vein" + std::to_string(vein + 1)); };
  // The clipper takes whichever lower end it brushes first, so a slip may join another vein than
  // the one aimed at: each round aims at the first still open, and the laser seals what was joined.
  for (int round = 0; round < 5; ++round) {
    std::vector<int> open;
    for (int vein = 0; vein < 5; ++vein) {
      if (!joined(vein).holds()) open.push_back(vein);
    }
    if (open.empty()) return;
    const Condition oneMore{
        "another vein is joined",
        [&] { return std::ranges::any_of(open, [&](int vein) { return joined(vein).holds(); }); }};
    const int vein = open.front();
    player.WaitUntil(Free("MuscleClipper"), 6);
    player.Step("join vein " + std::to_string(vein + 1), oneMore, [&] {
      player.Grab("MuscleClipper");
      if (TriggerLive(bottoms[vein]).holds()) {
        player.Carry(bottoms[vein], {.tip = Thing("MuscleClipper/InHand")});
        player.WaitUntil(!TriggerLive(bottoms[vein]), 2);
      }
      player.Carry(tops[vein], {.tip = Thing("MuscleClipper/InHand")});
      player.Wait(0.3f);
      player.Release();
    });
    const int done = *std::ranges::find_if(open, [&](int each) { return joined(each).holds(); });
    player.WaitUntil(Free("Laser"), 6);
    player.Apply("Laser", tops[done], !TriggerLive(tops[done]));
  }
}

void PlaySurgery4(Player& player) {
  AwaitFadeIn(player);
  CutAndClear(player);
  // The toe hops into its dish first, and may be taken once it lies there.
  player.WaitUntil(Free("Finger") && Shown("Finger"), 6);
  player.Apply("Finger", "Thumb", !TriggerLive("Thumb"));
  player.Apply("Magnifier", "ToeCut", !TriggerLive("ToeCut"));
  MendVeins(player);
  player.Apply("Spray", "FootSpot", !TriggerLive("FootSpot"));
}

const Level kSurgery4(FootClinic(), 4, PlaySurgery4);

}  // namespace
}  // namespace playthrough
