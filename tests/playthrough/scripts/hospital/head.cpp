#include "hospital/clinic.h"

namespace playthrough {
namespace {

void PlayHead(Player& player) {
  Listen(player);
  Wipe(player, "Cotton1", "DirtyWound", !Active("Cotton1") || Tagged("Cotton1", "NotMove"));
  player.AwaitTurn(Pulsing("Spray1"));
  player.Apply("Spray1", "DirtyWound", !TriggerLive("DirtyWound"));
  player.Wait(3);
  player.Shot("spraying");
  player.AwaitTurn(Pulsing("Plier"));
  player.Apply("Plier", "Nail", ChildOf("Nail", "Plier"));
  player.Wait(1);
  player.Shot("nail out");
  player.AwaitTurn(Pulsing("Tissue1"));
  Wipe(player, "Tissue1", "InjuryBold", !Active("Tissue1") || Tagged("Tissue1", "NotMove"));
  player.AwaitTurn(Pulsing("Bandage"));
  player.Apply("Bandage", "InjurySmall", ChildOf("Bandage", "InjurySmall"));
}

const Level kHead(HospitalClinic(), 1, PlayHead);

}  // namespace
}  // namespace playthrough
