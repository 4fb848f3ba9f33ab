/*
 * Plays dentist level 4: the spray clears the bad breath, then the stains are polished one after
 * another, each until its trigger goes dead, and the play ends when the level is complete.
 */
#include "dentist/clinic.h"

namespace playthrough {
namespace {

void PlayStains(Player& player) {
  player.Apply("SprayTool", "BadBreath", ChildOf("SprayTool", "Work") || !Active("BadBreath"));
  player.WaitUntil(!Active("BadBreath"));
  for (const Thing& stain : Thing::All("Stain")) {
    const Condition gone = !TriggerLive(stain);
    player.Step("polish " + stain.description(), gone, [&] {
      player.WaitUntil(Pulsing("BrownDirtRemoverTool"));
      player.Grab("BrownDirtRemoverTool");
      player.Carry(stain);
      player.WaitUntil(gone, 4);
    });
  }
  player.WaitUntil(LevelComplete());
}

const Level kStains(DentistClinic(), 4, PlayStains);

}  // namespace
}  // namespace playthrough
