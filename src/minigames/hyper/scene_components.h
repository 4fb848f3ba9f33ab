#pragma once

#include "engine/engine.h"

namespace hyper {

// Scatters objects over free spots on its first frame: each goes to a spot drawn at random from
// those left, and takes the spot's scale if asked. The scene builds the objects; with fewer spots
// than objects, the rest stay where they are.
class AssigneMeRandomPostions final : public Component {
 public:
  std::vector<Ref<Node>> AvaliablePostions;
  std::vector<Ref<Node>> Pref_Objects;
  bool AssigneScale = false;
  int RamdomNumber = 0;

 private:
  void OnStart() override;
};

// Gives its picture a random look on its first frame.
class AssigneRandomSprite final : public Component {
 public:
  std::vector<Picture> sprites;

 private:
  void OnStart() override;
};

}  // namespace hyper
