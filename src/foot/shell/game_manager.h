#pragma once

#include "engine/engine.h"

namespace foot {

// The scene's one burst of finish sparkles, played where a tool has just done its work.
class GameManager final : public Component {
 public:
  Ref<Particles> finishParticles;
  Ref<Node> Canvas;
  Ref<Image> blackBg;  // optional; faded out when the scene starts if `fadeBlackBg`
  bool fadeBlackBg = false;

  void EnableParticle();
  // At the target, at full size, whatever the target is scaled to.
  void EnableParticle(Ref<Node> parent);
  // At a place on the canvas.
  void EnableParticle(Vec3 givenPos);
  // At a place in the parent's frame.
  void EnableParticle(Vec3 givenPos, Ref<Node> parent);

  // Where the sparkles are, for tools that carry them on.
  Node& Sparkles() { return finishParticles->node(); }

 private:
  void OnStart() override;
  void Play() { finishParticles->Play(); }
};

}  // namespace foot
