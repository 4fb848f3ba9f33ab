#include "foot/tool_dirt.h"

namespace playthrough::tool_dirt {

void PlayGerms(Player& player) {
  player.Shot("the muddy leg");
  RubAll(player, "Shower", "LeftLeg/Mud");
  for (const char* germ : {"Ant", "Lobster", "Worm", "PathGerm"}) {
    const Thing target = Thing(germ).Pinned();
    player.AwaitTurn(Pulsing("Laser"));
    player.Apply("Laser", target, !TriggerLive(target));
  }
  AwaitLeg(player, "RightLeg");
  player.Shot("the other leg");
  TreatEach(player, "Laser", "RightLeg/Germs/Germ");
  RubAll(player, "Cotton", "RightLeg/Sore");
  player.AwaitTurn(Pulsing("Spray"));
  player.Apply("Spray", "RightLeg/Skin", !TriggerLive("RightLeg/Skin"));
}

namespace {
const Script kGermsDirect("foot/5-direct", {[](Player& player) {
                            player.WaitUntil(InScene("1-GermsGameplay"));
                            player.Wait(2.5f);
                            PlayGerms(player);
                            player.WaitUntil(LevelComplete() || Active("LevelComplete"), 20);
                          }},
                          {}, "1-GermsGameplay");
}  // namespace

}  // namespace playthrough::tool_dirt
