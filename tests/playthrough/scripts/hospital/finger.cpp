#include "hospital/clinic.h"

namespace playthrough {
namespace {

// Just left of the finger, over the root of the thumb and below the lowest splinter, in screen
// pixels from the bottom left: the tweezers' tip goes up along the finger's edge from here.
constexpr Vec2 kBesideTheFinger{150, 280};
constexpr float kHandSpeed = 650;

void TakeOut(Player& player, int piece) {
  const std::string steel = "Steel" + std::to_string(piece);
  const Condition laid = Active("SideTray/OnTray" + std::to_string(piece));
  player.Step("take out " + steel, laid, [&] {
    player.Grab("FingerTweezer");
    if (Active(steel).holds()) {
      // Round the finger and in from its left side, so that the tweezers cross no other splinter
      // on their way: they take the first they touch. The moves round are no step's picture.
      const Thing tweezer("FingerTweezer");
      player.MoveFinger({0, 30}, kHandSpeed);  // it grows to its size in the hand as it is lifted
      player.MoveFinger(kBesideTheFinger - tweezer.Spot(), kHandSpeed);
      player.MoveFinger(Vec2{kBesideTheFinger.x, Thing(steel).Spot().y} - tweezer.Spot(),
                        kHandSpeed);
      player.Carry(steel, {.speed = kHandSpeed});
    }
    player.Carry("SideTray");
    player.WaitUntil(laid, 2);
  });
}

void PlayFinger(Player& player) {
  Listen(player);
  // Up and down along the finger, as a child wipes it.
  Wipe(player, "CottonFinger", "Blood", Tagged("CottonFinger", "NotMove"), {0, 80});
  player.AwaitTurn(Pulsing("FingerBottle"));
  player.Apply("FingerBottle", "Cut", Tagged("FingerBottle", "NotMove"));
  player.Wait(2.5f);
  player.Shot("pouring");
  player.AwaitTurn(Pulsing("TissueFinger"));
  player.Step("wipe the swelling", Tagged("TissueFinger", "NotMove"), [&] {
    player.WaitUntil(Pulsing("TissueFinger"));
    player.Grab("TissueFinger");
    player.Carry("BloodDirt");  // onto it first
    // Up and down over the swelling, just off it each way, so that the pack stays on it.
    player.Rub("BloodDirt", {0, 75}, 30);
    player.Release();
  });
  player.AwaitTurn(Pulsing("FingerTweezer"));
  for (int piece = 1; piece <= 7; ++piece) TakeOut(player, piece);
  player.AwaitTurn(Pulsing("CottonFinger1"));
  player.Step("clean the wounds", Tagged("CottonFinger1", "NotMove"), [&] {
    player.WaitUntil(Pulsing("CottonFinger1"));
    player.Grab("CottonFinger1");
    // One prick after another, as the ring shows them, each rubbed up and down along the finger
    // until it is clean, without putting the cotton down between.
    for (int wound = 1; wound <= 7; ++wound) {
      const std::string name = "SteelInjury" + std::to_string(wound);
      if (!Active(name).holds()) continue;
      player.Carry(name);
      for (int rubs = 0; rubs < 8 && Active(name).holds(); ++rubs) {
        player.Rub(name, {0, 60}, 4, {.speed = 1500});
      }
    }
    player.Release();
  });
  player.AwaitTurn(Pulsing("Bandage"));
  player.Apply("Bandage", "Cut", Tagged("Bandage", "NotMove"));
  player.Wait(1.2f);
  player.Shot("bandaged");
}

const Level kFinger(HospitalClinic(), 6, PlayFinger);

}  // namespace
}  // namespace playthrough
