/*
 * Spawns items in pairs from an endless routine. Each pair runs as a routine of its own, so its
 * 0.3 s gap does not stretch the 0.8 s period to 1.1 s.
 */
#include "shell/decoration/item_spawner.h"

namespace shell {

void ItemSpawner::OnUpdate() {
  if (DebugKeyPressed('a')) StartRoutine(&ItemSpawner::SpawnPosition1);
}

Routine ItemSpawner::CollectableSpawnerE() {
  while (true) {
    StartRoutine(&ItemSpawner::SpawnPosition1);
    co_await Seconds(0.8f);
  }
}

Routine ItemSpawner::SpawnPosition1() {
  Spawn(0);
  co_await Seconds(0.3f);
  Spawn(1);
}

void ItemSpawner::Spawn(int item) {
  constexpr float kHalfWidth = 2.5f;  // world units
  Vec3 place = node().Position();
  // Only x is random, and it replaces the spawner's own x; y and z stay as they are.
  place.x = RandomFloat(-kHalfWidth, kHalfWidth);
  Node& copy = node().Child("Item");
  copy.SetPosition(place);
  items[item](copy);
}

}  // namespace shell
