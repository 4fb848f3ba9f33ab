#include "hospital/clinic.h"

namespace playthrough {
namespace {

void TakeOut(Player& player, const std::string& piece, const std::string& onTray) {
  player.Step("take out " + piece, Active(onTray), [&] {
    player.Grab("Tweezer");
    if (Active(piece).holds()) {
      // In from the side, so that the tweezers cross no other piece on their way: they take the
      // first they touch.
      player.Carry(piece, {.offset = {-120, 0}});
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
  TakeOut(player, "dirt1", "OnTray1");
  TakeOut(player, "greenDirt", "OnTray2");
  TakeOut(player, "pin", "OnTray3");
  player.AwaitTurn(Pulsing("Laser"));
  for (const std::string pimple : {"Pimple1", "Pimple2", "Pimple3", "Pimple4"}) {
    player.Apply("Laser", pimple, !Active(pimple));
  }
  player.AwaitTurn(Pulsing("CottonEye"));
  Wipe(player, "CottonEye", "RedCircle", !Active("CottonEye") || Tagged("CottonEye", "NotMove"));
  player.AwaitTurn(Pulsing("Dropper"));
  player.Apply("Dropper", "Eye", !TriggerLive("Eye"));
  player.WaitUntil(Active("PressHint"));
  player.Shot("over the eye");
  player.TapUntil("Dropper", !Active("PressHint"), 0.6f);
}

const Level kEye(HospitalClinic(), 2, PlayEye);

}  // namespace
}  // namespace playthrough
