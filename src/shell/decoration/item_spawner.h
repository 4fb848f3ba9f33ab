#pragma once

#include "engine/engine.h"

namespace shell {

// Releases a pair of items every 0.8 s, along a line across the screen at its own height. They
// are its children, so that they are drawn where it is in the tree.
class ItemSpawner final : public Component {
 public:
  // Each fills a new node, and decides how long that lives.
  std::array<std::function<void(Node&)>, 2> items;

 private:
  void OnStart() override { StartRoutine(&ItemSpawner::CollectableSpawnerE); }
  void OnUpdate() override;
  Routine CollectableSpawnerE();
  Routine SpawnPosition1();
  void Spawn(int item);
};

}  // namespace shell
