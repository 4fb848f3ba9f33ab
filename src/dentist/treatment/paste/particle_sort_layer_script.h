#pragma once

#include "engine/engine.h"

namespace dentist {

// Lifts an effect over the pictures round it. Drawing follows the tree, so the layer is a node.
class ParticleSortLayerScript final : public Component {
 public:
  Ref<Particles> particle;
  Ref<Node> foreground;

 private:
  void OnStart() override { particle->node().SetParent(*foreground); }
};

}  // namespace dentist
