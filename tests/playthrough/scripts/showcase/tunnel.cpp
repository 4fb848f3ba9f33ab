#include "script/script.h"

namespace playthrough {
namespace {

// Looks on while the rider flies down the bending tunnel and the hopper hops.
void WatchTheTunnel(Player& player) {
  player.WaitUntil(InScene("Showcase3D"));
  player.Wait(1);
  player.Shot("flying");
  player.Wait(6);
  player.Shot("further on");
}

const Script kTunnel("showcase/tunnel", {WatchTheTunnel}, {}, "Showcase3D");

}  // namespace
}  // namespace playthrough
