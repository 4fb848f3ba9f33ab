#include "care/care.h"

namespace playthrough::care {
namespace {

// The sole: the picker draws out every splinter of glass, then every pin.
void Splinters(Player& player) {
  Start(player);
  AwaitTool(player, "GlassPicker", "Front");
  player.Shot("splinters");
  player.Step("pull out the glass", Active("PinPicker"),
              [&] { PullOut(player, "GlassPicker", "GlassPiece"); });
  AwaitTool(player, "PinPicker", "Front");
  player.Shot("pins");
  player.Step("pull out the pins", Active("CompletePanel") || !Active("PinPicker"),
              [&] { PullOut(player, "PinPicker", "PinPiece"); });
}

const Level kSplinters(CareGame(), 4, Splinters);

}  // namespace
}  // namespace playthrough::care
