#pragma once

#include "foot/shell/surgery_tool.h"
#include "shell/tween_player.h"

namespace foot {

using TweenPlayer = shell::TweenPlayer;

// The tweezer: picks one thing out of the foot at a time; the player carries it to the plate.
class TweezerScript final : public SurgeryTool {
 public:
  bool dirtPicked = false;
  Ref<Node> plate;  // slid in by its position tweener
  Picture thorn, pin;
  Ref<TweenPlayer> cameraShake;  // optional

 private:
  void OnContact(Node& other) override;
};

// The plate beside the foot: it takes what the tweezer brings, and after the third thing sends the
// tweezer home and hands over.
class PlateCollision final : public Component {
 public:
  PlateCollision() { FinalPos = {0, 0, 0}; }

  Ref<TweezerScript> _TweezerScript;
  int count = 0;
  Ref<ToolControllerScript> toolController;
  Ref<Node> tweezer;
  Ref<Node> plier;  // the next tool
  std::array<Vec3, 3> dirtPositions;
  Vec3 FinalPos;

 private:
  void OnTriggerBegin(Node& other) override;
  Routine TweezerPosition();
};

}  // namespace foot
