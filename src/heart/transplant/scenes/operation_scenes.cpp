/*
 * Puts the three operations together from a room in the right state and the stations that each
 * needs.
 */
#include "heart/transplant/scenes/operation_scenes.h"

#include "heart/transplant/scenes/stations.h"
#include "heart/transplant/tools/hs_jhilri.h"

// The tools ask for their successors by number, so the holders' numbers here are not free.
namespace heart {

void BuildChestOpening(Scene& scene) {
  const OperatingRoom room = BuildOperatingRoom(scene, Chest::Whole);
  AddAnaesthetic(room, 0);
  AddIncision(room, 1);
  AddRibRemoval(room, 4);
}

// The tongs in holder 5 also answer to 6, and the scissors take 7, so the level ends at 8, one
// past the last tool.
void BuildHeartFreeing(Scene& scene) {
  const OperatingRoom room = BuildOperatingRoom(scene, Chest::Slit);
  room.manager.IamShort = true;
  room.manager.ToolNumToEndLevel = 8;
  AddSpreader(room, 4);
  AddOrganTongs(room, 5, kMembranesOff);
  AddScissors(room, 7);
}

// The tongs keep holder 5 and also answer to 10, between needles 9 and 11.
void BuildTransplant(Scene& scene) {
  const OperatingRoom room = BuildOperatingRoom(scene, Chest::HeartBared);
  AddOpenSpreader(room);
  AddHeartTongs(room, 8);
  AddHeartMachine(room);
  AddHandTrayWithRibs(room);
  AddVeinNeedle(room, 9);
  AddOrganTongs(room, 5, kLungsBack);
  AddCutNeedle(room, 11);
  AddDressing(room, 12);
  AddTimer(room);
}

}  // namespace heart
