#include <algorithm>
#include <optional>
#include <utility>

#include "foot/tool_dirt.h"

namespace playthrough::tool_dirt {
namespace {

// The bone tweezers take pieces from `pieces` to `places` until no place of `goal` is left. The
// tweezers grip whichever piece they touch first, and between two clean pieces they stay where
// they were let go.
void CarryPieces(Player& player, const std::string& pieces, const std::string& places,
                 const std::string& goal) {
  player.Step("carry " + pieces + " to " + places, NoneLive(Thing::All(goal)), [&] {
    player.WaitUntil(Reachable("BoneTweezers"));
    player.Grab("BoneTweezers");
    // A piece gripped before a slip is in the tweezers still, and no longer where it lay.
    // A piece is aimed at where it lies now: once gripped, it is no longer the next to take, and
    // it rides in the tweezers.
    std::optional<Thing> held;
    if (const Thing piece = Thing::FirstLive(pieces); piece.node()) {
      held = piece.Pinned();
      player.CarryTo(piece.Spot());
      player.Wait(0.8f);
    }
    // What a child sees and aims is the piece in the jaws, not the tips.
    player.Carry(Thing::FirstLive(places).Pinned(), {.tip = held});
    player.Wait(0.4f);
    player.Release();
    // Let go of a piece, a child takes the tweezers up again for the next at once, so that they
    // never stand over the piece just put in.
    player.Wait(0.3f);
  });
}

}  // namespace

void TakeUp(Player& player, const std::string& tool) {
  player.AwaitTurn(Pulsing(tool));
  player.Grab(tool);
}

void RubAll(Player& player, const std::string& tool, const std::string& dirts) {
  player.Step("rub " + dirts + " with " + tool, NoneLive(Thing::All(dirts)), [&] {
    TakeUp(player, tool);
    // From the lowest up: the tool comes from the tray below, so it meets the one it is brought to
    // first and brushes no other on its way; each is rubbed away before the next.
    std::vector<Thing> left;
    for (const Thing& dirt : Thing::All(dirts)) {
      if (dirt.HasLiveTrigger()) left.push_back(dirt.Pinned());
    }
    std::ranges::stable_sort(left, {}, [](const Thing& dirt) { return dirt.Spot().y; });
    for (const Thing& dirt : left) {
      if (!dirt.HasLiveTrigger()) continue;
      // Up and down across the dirt's middle, just far enough to leave it and touch it anew at
      // each stroke, so that the tool's working end stays on its patch as a child's hand would.
      const float leaves = (dirt.TriggerSize().y + Thing(tool).TriggerSize().y) / 2 + 6;
      // A stroke up and one down at a time, until the dirt is gone: no rubbing of bare skin.
      const Thing each = dirt.Pinned();
      for (int pair = 0; pair < 16 && each.HasLiveTrigger(); ++pair)
        player.Rub(each, {0, leaves}, 2);
    }
    player.Release();
  });
}

void TreatEach(Player& player, const std::string& tool, const std::string& dirts) {
  for (const Thing& dirt : Thing::All(dirts)) {
    const Thing each = dirt.Pinned();
    if (!each.HasLiveTrigger()) continue;
    player.AwaitTurn(Pulsing(tool));
    player.Apply(tool, each, !TriggerLive(each));
  }
}

// The syringe sticks in whichever boil it meets first, so a brush on the way to one may draw
// another: each round aims at one still to be drawn.
void DrawEach(Player& player, const std::string& boils) {
  const std::vector<Thing> all = Thing::All(boils);
  for (std::size_t round = 0; round < all.size(); ++round) {
    const auto each = std::ranges::find_if(all, &Thing::HasLiveTrigger);
    if (each == all.end()) return;
    player.AwaitTurn(Pulsing("Syringe"));
    player.Apply("Syringe", *each, ChildOf("Syringe", "Boil"));
    player.TapUntil("Syringe", !ChildOf("Syringe", "Boil"), 0.5f);
  }
}

void AwaitLeg(Player& player, const std::string& leg) {
  player.WaitUntil(Active(leg));
  // It turns in a quarter of a second.
  player.Wait(0.3f);
  player.Shot(leg + " comes");
  player.Wait(0.7f);
}

// Long enough, for each new tool of the bone's mending, for the hand to show where it goes.
constexpr float kHintShows = 2.6f;

void MendBone(Player& player, bool chips, bool setsBone) {
  player.AwaitTurn(Pulsing("XRay"), kHintShows + 0.2f);
  player.Apply("XRay", "LegArea", Active("BoneBreakPanel"));
  player.WaitUntil(Active("BoneBreakPanel"));
  player.Wait(1);
  player.Shot("the broken bone");
  if (chips) {
    player.AwaitTurn(Pulsing("BoneTweezers"), kHintShows);
    // A chip in the tweezers is neither on the bone nor yet on the dish.
    CarryPieces(player, "Bone/Chip", "HandPlate", "Chip");
    player.WaitUntil(Shown("CleanChip"), 5);
    CarryPieces(player, "HandPlate/CleanChip", "Bone/Gap", "Bone/Gap");
  }
  if (setsBone) {
    player.AwaitTurn(Pulsing("SettingTweezer"), kHintShows);
    player.Apply("SettingTweezer", "Lower", ChildOf("SettingTweezerInHand", "Lower"),
                 {.tip = Thing("SettingTweezerInHand")});
  }
  player.AwaitTurn(Pulsing("BonePlate") || Active("FixedPlate"), kHintShows);
  player.Apply("BonePlate", "PlatePlace", Active("FixedPlate"));
  player.WaitUntil(Active("ScrewTray/Screw"));
  player.Wait(kHintShows - 0.6f);
  // Any screw goes into the first hole that it meets.
  const std::vector<Thing> screws = Thing::All("ScrewTray/Screw");
  player.Step("screw the plate", NoneLive(Thing::All("FixedPlate/Hole")), [&] {
    for (const Thing& screw : screws) {
      if (!screw.IsReachable()) continue;
      player.Grab(screw);
      // Brought up along the plate from below, onto its hole, as a hand that sees the hole does.
      const Thing hole = Thing::FirstLive("FixedPlate/Hole");
      player.Carry(hole, {.offset = {0, -120}});
      player.Carry(hole);
      player.Wait(0.3f);
      player.Release();
      player.Wait(1.8f);
      return;
    }
  });
  // A screwdriver brushed over the next head on its way drives that one too.
  bool first = true;
  for (const Thing& head : Thing::All("ScrewHead")) {
    const Thing each = head.Pinned();
    if (!TriggerLive(each).holds()) continue;
    player.AwaitTurn(Pulsing("Screwdriver"), std::exchange(first, false) ? kHintShows : 1.4f);
    player.Apply("Screwdriver", each, !TriggerLive(each));
  }
}

}  // namespace playthrough::tool_dirt
