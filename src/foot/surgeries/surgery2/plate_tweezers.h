#pragma once

#include "foot/shell/surgery_tool.h"
#include "shell/tween_player.h"

namespace foot {

// A tweezer that carries one thing at a time to the plate; while it carries, it stays in its held
// look, even back in the tray.
class CarryingTweezer : public SurgeryTool {
 public:
  Ref<Node>& tweezerInHand = inHand;
  Ref<Tweener> plateSlide;  // brings the plate into view

 protected:
  void ChangeImages() override {
    if (!IsCarrying()) SurgeryTool::ChangeImages();
  }
  virtual bool IsCarrying() const = 0;
  // Into the held picture's jaws.
  void Carry(Node& thing);
};

// Lifts the gum stuck on the foot.
class G2TweezerScript final : public CarryingTweezer {
 public:
  Ref<Node> particleSpot;
  Picture gumInTweezer;
  Ref<shell::TweenPlayer> cameraShake;  // optional
  bool isPicked = false;

 private:
  bool IsCarrying() const override { return isPicked; }
  void OnContact(Node& other) override;
};

// Picks the green layers off, one at a time.
class G2TweezerGreenLayerScript final : public CarryingTweezer {
 public:
  bool isGreenLayerPicked = false;

 private:
  bool IsCarrying() const override { return isGreenLayerPicked; }
  void OnContact(Node& other) override;
  Routine ParticleMovement(Ref<Node> layer);
};

// The plate beside the foot: takes the gum, then six green layers, a second apart at least.
class G2PlateScript final : public Component {
 public:
  Ref<Tweener> plate;
  Ref<Node> tweezer, tweezerForLayer, tweezerInHand;
  // The layers' tweezers in the hand, where a layer's sparkles go off as it is put in the dish;
  // without it, the gum's.
  Ref<Node> layerTweezerInHand;
  Ref<Node> injection, blackHeadRemover;  // after the gum, after the sixth layer
  std::array<Vec3, 6> layersPositions;
  Ref<G2TweezerGreenLayerScript> tweezerGreenLayerScript;
  Ref<GameManager> gameManager;
  Ref<ToolControllerScript> toolController;
  int count = 6;
  bool isTouched = false;

 private:
  void OnTriggerBegin(Node& other) override;
  Routine BoolEnable();
  Routine FinishTool(Ref<Node> collider);
  bool gumTaken_ = false;
};

}  // namespace foot
