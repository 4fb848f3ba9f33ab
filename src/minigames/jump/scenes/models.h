#pragma once

#include "engine/engine.h"
#include "engine/render/shapes.h"

namespace jump {

// The game's toys, built from rounded shapes. One world unit is about a platform's radius.
namespace models {

inline constexpr Color kRed = Color::Hex(0xff5d6c);
inline constexpr Color kYellow = Color::Hex(0xffc62e);
// The start pad and the shop's stands: neither red nor yellow, and no hopper's colour.
inline constexpr Color kLilac = Color::Hex(0xc3a2f5);

// The looks a hopper may take: each with a face and a body of its own.
struct HopperLook {
  const char* name;
  int price;
  bool isFree;
  // Its face on the hops' bar, riding toward the flag.
  const char* face;
};
inline constexpr HopperLook kHoppers[] = {
    {"Froggy", 0, true, "minigames/jump/hopper_face"},
    {"Chick", 60, false, "minigames/jump/hopper_face_chick"},
    {"Bunny", 120, false, "minigames/jump/hopper_face_bunny"},
    {"Penguin", 200, false, "minigames/jump/hopper_face_penguin"},
    {"Piggy", 300, false, "minigames/jump/hopper_face_piggy"},
};
inline constexpr int kHopperCount = static_cast<int>(std::size(kHoppers));
std::shared_ptr<const Mesh> Hopper(int index);
// The same look for the shop, which shows it close up: its outline is finer.
std::shared_ptr<const Mesh> ShopHopper(int index);
// The shop's look washed pale, while it is not yet bought.
std::shared_ptr<const Mesh> LockedHopper(int index);
// The same look, sad and wet: a frown and a tear, for the hopper that fell into the pond.
std::shared_ptr<const Mesh> SadHopper(int index);
// The same look laughing, its mouth open, for the hopper that reached the finish.
std::shared_ptr<const Mesh> LaughingHopper(int index);

std::shared_ptr<const Mesh> Pad(Color top);
// What a platform may carry: flowers, a toadstool, a tuft of grass, a clover, a ladybird, none in
// the colour of either button but the ladybird, which rides only on red pads.
std::shared_ptr<const Mesh> Decoration(int index);
inline constexpr int kDecorationCount = 6;
// The flag that stands on the final platform.
std::shared_ptr<const Mesh> FinishFlag();
std::shared_ptr<const Mesh> Coin();
// A soft round glint, white or pale gold.
std::shared_ptr<const Mesh> Glimmer(bool gold);
std::shared_ptr<const Mesh> Water();
// Water thrown up where a hopper falls in: ripples, and drops flying out of them.
std::shared_ptr<const Mesh> Splash();
// White foam round a hopper standing in the pond, where its body meets the surface.
std::shared_ptr<const Mesh> Waterline();
// A soft round shadow lying flat, a deeper shade of what it falls on.
std::shared_ptr<const Mesh> Shadow(Color on);
std::shared_ptr<const Mesh> SplashDrop();
// For a camera low over the water: near it a ripple would show as a hard pale square.
std::shared_ptr<const Mesh> FarRippledWater();
// Lily pads floating about.
std::shared_ptr<const Mesh> LilyPad();
// Small things floating or standing in the pond away from the path: a clump of reeds, a round
// stone and a pink flower on a leaf.
std::shared_ptr<const Mesh> PondToy(int index);
inline constexpr int kPondToyCount = 3;
// A soft glint of light on the water.
std::shared_ptr<const Mesh> Glint();
std::shared_ptr<const Mesh> Island();
// A butterfly's body with its face, happy or worried at a loss, and one of its wings, drawn to the
// right of its hinge.
std::shared_ptr<const Mesh> ButterflyBody(bool worried = false);
std::shared_ptr<const Mesh> ButterflyWing();
// A bee the same way.
std::shared_ptr<const Mesh> BeeBody(bool worried = false);
std::shared_ptr<const Mesh> BeeWing();

}  // namespace models
}  // namespace jump
