#include <algorithm>
#include <cmath>

#include "foot/clinic.h"
#include "foot/surgery.h"

namespace playthrough {
namespace {

Condition Free(const Thing& tool) { return !Tagged(tool, "NotMove"); }

// As a player would, wait for the plate to come into sight before aiming at it.
Condition PlateInSight() { return DishOut(); }

// Takes the thing up with the tweezer and carries it to the plate, one at a time.
void ToThePlate(Player& player, const std::string& tweezer, const std::string& thing) {
  player.Step("plate the " + thing, ChildOf(thing, "Plate"), [&] {
    player.Grab(tweezer);
    if (!ChildOf(thing, "InHand").holds()) {
      // To where it lies: once taken up it moves with the tweezers, and is no longer a goal.
      player.CarryTo(Thing(thing).Spot());
      player.WaitUntil(ChildOf(thing, "InHand"), 2);
    }
    player.WaitUntil(PlateInSight(), 2);
    player.Carry("Plate", {.tip = Thing(thing)});
    player.Wait(0.2f);
    player.Release();
  });
}

void Rub(Player& player, const std::string& tool, const std::string& target, Vec2 swing,
         int strokes) {
  player.Step("rub " + target + " with the " + tool, !TriggerLive(target) || !Active(target), [&] {
    player.Grab(tool);
    // Just far enough to leave the spot and touch it anew at each stroke, so that the tool stays
    // on what it treats.
    const float length = std::hypot(swing.x, swing.y);
    const Vec2 along = swing / length;
    const Vec2 sizes = Thing(target).TriggerSize() + Thing(tool).TriggerSize();
    const float leaves = (std::abs(along.x) * sizes.x + std::abs(along.y) * sizes.y) / 2 + 10;
    player.Rub(target, along * std::min(length, leaves), strokes);
    player.Release();
  });
}

void Freshen(Player& player) {
  // A cloud can be sprayed on the way to another.
  for (const Thing cloud : {"Smell (1)", "Smell (2)", "Smell (3)"}) {
    player.WaitUntil(Free("Spray") || !TriggerLive(cloud), 8);
    if (TriggerLive(cloud).holds()) player.Apply("Spray", cloud, !TriggerLive(cloud));
  }
  ToThePlate(player, "GumTweezer", "Gum");
  // The syringe goes into whichever infection it meets first, so a brush on the way to one may
  // draw the other first.
  const Condition inAnInfection =
      ChildOf("Syringe", "InfectionHolder1") || ChildOf("Syringe", "InfectionHolder2");
  for (int round = 1; round <= 2; ++round) {
    player.WaitUntil(Active("Syringe") && Free("Syringe"), 6);
    const Thing infection = TriggerLive("Infection1").holds() ? "Infection1" : "Infection2";
    player.Apply("Syringe", infection, inAnInfection);
    const Thing drawn =
        ChildOf("Syringe", "InfectionHolder1").holds() ? "Infection1" : "Infection2";
    player.TapUntil("Syringe", !Shown(drawn), 0.5f);
  }
  for (int plaque = 1; plaque <= 4; ++plaque) {
    Rub(player, "Cotton", "Plaque" + std::to_string(plaque), {0, 110}, 14);
  }
}

void Peel(Player& player) {
  player.Apply("UVLamp", "GreenPatch", !TriggerLive("GreenPatch"));
  player.AwaitTurn(Active("LayerTweezer"), 2);
  // Layers lie close together: the tweezer takes the first it touches.
  std::vector<Thing> layers;
  for (int layer = 1; layer <= 6; ++layer) layers.emplace_back("Layer" + std::to_string(layer));
  const auto carried = [&]() -> std::optional<Thing> {
    for (const Thing& layer : layers) {
      if (ChildOf(layer, "InHand").holds()) return layer;
    }
    return std::nullopt;
  };
  const Condition allOnPlate{"every layer is on the plate", [&] {
                               return std::ranges::all_of(layers, [](const Thing& layer) {
                                 return ChildOf(layer, "Plate").holds();
                               });
                             }};
  player.Step("plate the green layers", allOnPlate, [&] {
    player.Grab("LayerTweezer");
    if (!carried()) {
      const auto left = std::ranges::find_if(
          layers, [](const Thing& layer) { return TriggerLive(layer).holds(); });
      if (left == layers.end()) return player.Release();
      // To where it lies: once taken up it moves with the tweezer, and is no longer a goal.
      player.CarryTo(left->Spot());
      player.WaitUntil({"a layer is in the tweezer", [&] { return carried().has_value(); }}, 2);
    }
    player.WaitUntil(PlateInSight(), 2);
    player.Carry("Plate", {.tip = *carried()});
    player.Wait(0.2f);
    player.Release();
    player.Wait(1);
  });
  for (int pimple = 1; pimple <= 4; ++pimple) {
    const Thing target = "Pimple" + std::to_string(pimple);
    player.Apply("Remover", target, !TriggerLive(target));
  }
  for (int rash = 1; rash <= 4; ++rash)
    Rub(player, "Filer", "Rash" + std::to_string(rash), {0, 120}, 14);
}

void Wash(Player& player) {
  // A brush on the way to the first cut may dress the second.
  for (const Thing cut : {"Cut (1)", "Cut (2)"}) {
    player.WaitUntil((Active("Tube") && Free("Tube")) || !TriggerLive(cut), 6);
    if (TriggerLive(cut).holds()) player.Apply("Tube", cut, !TriggerLive(cut));
  }
  player.AwaitTurn(Active("Soap"), 2);
  player.Step("lather the foot", Tagged("Soap", "NotMove"), [&] {
    player.Grab("Soap");
    // Out of the lather and back at each stroke, and never past the sole's sides.
    player.Rub("SoapArea", {130, 0}, 26);
    player.Release();
  });
  player.Apply("Shower", "Foam", !TriggerLive("Foam"));
  player.AwaitTurn(Active("Tissue"), 2);
  for (int drop = 1; drop <= 5; ++drop)
    Rub(player, "Tissue", "Drop" + std::to_string(drop), {0, 120}, 15);
}

// The recipe is drawn when the bottle is touched; its card says which.
void MakePotion(Player& player) {
  player.AwaitTurn(Active("PotionBottle"), 2);
  player.Step("open the potion table", Active("PotionPanel"), [&] {
    player.Grab("PotionBottle");
    player.MoveFinger({0, 40});
    player.Release();
  });
  player.WaitUntil(Active("Recipe1") || Active("Recipe2"));
  const bool onion = Active("Recipe1").holds();
  const std::vector<std::string> recipe =
      onion ? std::vector<std::string>{"Onion", "Lavander", "Mint"}
            : std::vector<std::string>{"Coriander", "Lemon", "Rose"};
  for (const std::string& ingredient : recipe) {
    player.WaitUntil(TriggerLive(ingredient), 6);
    player.Apply(ingredient, "Bowl", !TriggerLive(ingredient));
  }
  player.WaitUntil(!Active("PotionPanel") && Free("Dropper"), 10);
  player.Apply("Dropper", "FootSpot", !TriggerLive("FootSpot"));
  player.TapUntil("Dropper", LevelComplete(), 0.5f);
}

void PlaySurgery2(Player& player) {
  AwaitFadeIn(player);
  Freshen(player);
  Peel(player);
  Wash(player);
  MakePotion(player);
}

const Level kSurgery2(FootClinic(), 2, PlaySurgery2);

}  // namespace
}  // namespace playthrough
