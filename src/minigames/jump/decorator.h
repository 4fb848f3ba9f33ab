#pragma once

#include "engine/engine.h"

namespace jump {

class PlayerController_Jump;

// On a platform: it dresses the platform at random, bounces when the hopper lands, carries the
// hopper while it stands there and sinks slowly under it, its toys going down with it, and on the
// level's last platform turns the hopper to the camera.
class Decorator final : public Component {
 public:
  std::vector<Ref<Node>> Decorations;
  Ref<Node> Decorationsparent;
  // The platform itself, which sinks.
  Ref<Node> platform;
  Ref<Node> myparent;
  // Played while the hopper stands on a normal platform: the pad sways on the water.
  Ref<Tweener> tr;
  Ref<Node> StonePrent;
  int a = 0;
  int b = 0;
  bool entered = false;
  bool finalPlatform = false;
  float SinkSpeed = -5;

 private:
  void OnStart() override;
  void OnTriggerBegin(Node& other) override;
  void OnTriggerStay(Node& other) override;
  void OnTriggerEnd(Node& other) override;
  void Bounce_setpotion(float amount);
  void PostionReset() { Bounce_setpotion(0.3f); }
};

// A coin on the path: it cycles through its colours and goes once no camera sees it.
class CoinController_Jump final : public Component, public VisibilityListener {
 public:
  std::vector<Color> colors;
  Ref<MeshRenderer> look;

 private:
  void OnStart() override;
  void OnBecameInvisible() override { node().Destroy(); }
  Routine ChangeColor();
};

}  // namespace jump
