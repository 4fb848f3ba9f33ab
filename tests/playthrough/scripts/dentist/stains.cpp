#include "dentist/clinic.h"

namespace playthrough {
namespace {

void PlayStains(Player& player) {
  player.Apply("SprayTool", "BadBreath", ChildOf("SprayTool", "Work") || !Active("BadBreath"));
  player.WaitUntil(!Active("BadBreath"));
  for (const Thing& stain : Thing::All("Stain")) {
    player.Apply("BrownDirtRemoverTool", stain, !TriggerLive(stain));
  }
  player.WaitUntil(LevelComplete());
}

const Level kStains(DentistClinic(), 4, PlayStains);

}  // namespace
}  // namespace playthrough
