#pragma once

#include "foot/shell/surgery_tool.h"

namespace foot {

// A smell cloud over the foot, pulsing until the spray has done with it.
class SmellAnimation final : public Component {
 public:
  void SetBoolTrue() { isSmellFade = true; }
  Ref<Image> temp;
  bool isSmellFade = false;

 private:
  void OnStart() override;
  Routine SmellAlpha();
};

// The spray can that opens level 2: set beside each of three smell clouds, it sprays twice and the
// cloud bursts and fades.
class SprayScript final : public SurgeryTool {
 public:
  SprayScript();

  Ref<Node> cap;  // the nozzle, pressed by its position tweener
  Ref<Particles> sprayParticle;
  std::array<Vec3, 3> sprayPositions;
  int count = 3;
  Ref<Node> tweezer;  // the next tool
  Ref<Node>& sprayInHand = inHand;

 private:
  void OnContact(Node& other) override;
  void SprayCollision(Node& collidedObj, Vec3 sprayPos);
  Routine SprayAnimation(Ref<Node> coll);
  Routine NozzleAnimation();
  Routine TagChange();
  Routine FinishTool();
};

}  // namespace foot
