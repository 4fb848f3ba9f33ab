#include "care/care.h"

namespace playthrough::care {
namespace {

// Soap, then the shower.
const Level kWash(CareGame(), 1, [](Player& player) {
  Start(player);
  Lather(player, Active("Shower"));
  Rinse(player, Done("Shower"));
});

// The trimmer, then the clippers.
const Level kTrim(CareGame(), 2, [](Player& player) {
  Start(player);
  Shave(player, Active("NailCutter"));
  Clip(player, Done("NailCutter"));
});

// Clippers, scrubber, tweezers.
const Level kGroom(CareGame(), 3, [](Player& player) {
  Start(player);
  Clip(player, Active("Scrubber"));
  Scrub(player, Active("Tweezer"));
  Squeeze(player, Done("Tweezer"));
});

// The sole: glass, then pins.
const Level kSplinters(CareGame(), 4, [](Player& player) {
  Start(player);
  PullOut(player, "GlassPicker", "GlassPiece", Active("PinPicker"));
  PullOut(player, "PinPicker", "PinPiece", Done("PinPicker"));
});

// Six tools, with a turn of the foot before the splinters.
const Level kEverything(CareGame(), 5, [](Player& player) {
  Start(player);
  Lather(player, Active("Shower"));
  Rinse(player, Active("Trimmer"));
  Shave(player, Active("Tweezer"));
  Squeeze(player, Active("GlassPicker"));
  PullOut(player, "GlassPicker", "GlassPiece", Active("PinPicker"));
  PullOut(player, "PinPicker", "PinPiece", Done("PinPicker"));
});

// The hand: clippers, then cream; its last tool ends the level as a foot's does.
const Level kHand(CareGame(), 6, [](Player& player) {
  Start(player);
  ClipNail(player, Active("Cream"));
  Cream(player, Done("Cream"));
});

}  // namespace
}  // namespace playthrough::care
