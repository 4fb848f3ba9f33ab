#include "hospital/clinic.h"

namespace playthrough {
namespace {

// `from`: in from that side, so that the tweezers cross no other piece, nor the pupil, on their
// way: they take the first piece they touch.
void TakeOut(Player& player, const std::string& piece, const std::string& onTray, float from = 0) {
  player.Step("take out " + piece, Active(onTray), [&] {
    player.Grab("Tweezer");
    if (Active(piece).holds()) {
      if (from != 0) {
        // Not the step's picture: that is the tweezers at the piece.
        player.MoveFinger({0, 60}, 900);  // it grows to its size in the hand as it is lifted
        player.MoveFinger(Thing(piece).Spot() + Vec2{from, 0} - Thing("Tweezer").Spot(), 900);
      }
      player.Carry(piece);
    }
    player.Carry("SideTray");
    player.WaitUntil(Active(onTray), 2);
  });
}

void PlayEye(Player& player) {
  Listen(player);
  Wipe(player, "TissueEye", "Water", !Active("TissueEye") || Tagged("TissueEye", "NotMove"));
  player.AwaitTurn(Pulsing("Tweezer"));
  // In the order their rings show: the lash, lowest, first.
  TakeOut(player, "pin", "OnTray3");
  TakeOut(player, "dirt1", "OnTray1", -90);
  TakeOut(player, "greenDirt", "OnTray2", 90);
  player.AwaitTurn(Pulsing("Laser"));
  // From spot to spot with the pen in the hand, as a child does, not back to the tray each time.
  const std::array<std::string, 4> pimples{"Pimple1", "Pimple2", "Pimple3", "Pimple4"};
  const Condition allGone =
      !Active(pimples[0]) && !Active(pimples[1]) && !Active(pimples[2]) && !Active(pimples[3]);
  player.Step("laser the spots", allGone, [&] {
    player.Grab("Laser");
    for (const std::string& pimple : pimples) {
      if (!Active(pimple).holds()) continue;
      player.Carry(pimple);
      player.WaitUntil(!Active(pimple), 10);
    }
  });
  player.AwaitTurn(Pulsing("CottonEye"));
  // Along the redness of the lower lid, low on it, so that the pad keeps off the iris.
  player.Step("wipe the lower lid", !Active("CottonEye") || Tagged("CottonEye", "NotMove"), [&] {
    const Carrying low{.offset = {0, -36}};
    player.WaitUntil(Pulsing("CottonEye"));
    player.Grab("CottonEye");
    player.Carry("RedCircle", low);
    player.Rub("RedCircle", {100, 0}, 30, low);
  });
  player.AwaitTurn(Pulsing("Dropper"));
  player.Apply("Dropper", "Eye", !TriggerLive("Eye"));
  player.WaitUntil(Active("PressHint"));
  player.Shot("over the eye");
  player.TapUntil("Dropper", !Active("PressHint"), 0.6f);
}

const Level kEye(HospitalClinic(), 2, PlayEye);

}  // namespace
}  // namespace playthrough
