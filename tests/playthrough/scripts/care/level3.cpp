#include "care/care.h"

namespace playthrough::care {
namespace {

// Rubs the scrubber to and fro over every dirty nail, row by row, until it is clean.
void ScrubNails(Player& player) {
  for (const Thing& nail : Thing::All("Dirt")) {
    if (!nail.IsActive()) continue;
    // Wide enough for the big toe's nail, row by row from its top to its bottom.
    PressOver(player, "Scrubber", nail.Position() + Vec2{-36, 44});
    for (int row = 0; row < 9 && nail.IsActive(); ++row) {
      player.MoveFinger({72, 0}, 400);
      player.MoveFinger({-72, -11}, 400);
    }
    player.Release();
  }
}

// Clippers, then the scrubber for the dirty nails, then the tweezers for a pimple.
void Groom(Player& player) {
  Start(player);
  AwaitTool(player, "NailCutter");
  player.Step("clip the nails", Active("Scrubber"), [&] { Sweep(player, "NailCutter", "Tip"); });
  AwaitTool(player, "Scrubber");
  player.Shot("dirty nails");
  player.Step("scrub the nails", Active("Tweezer"), [&] {
    ScrubNails(player);
    player.Shot("scrubbed");
  });
  AwaitTool(player, "Tweezer");
  player.Shot("a pimple");
  player.Step("squeeze the pimple", Active("CompletePanel") || !Active("Tweezer"), [&] {
    PressOver(player, "Tweezer", Thing("Swelling").Spot());
    player.Wait(0.6f);
    player.Shot("squeezing");
    player.Wait(1.6f);
    player.Release();
  });
}

const Level kGroom(CareGame(), 3, Groom);

}  // namespace
}  // namespace playthrough::care
