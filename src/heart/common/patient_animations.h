#pragma once

#include "engine/engine.h"

namespace heart {

// Swaps the node's picture in time with the heartbeat.
class HeartBeat_Animationn : public Component {
 public:
  void ChestAnimation() { StartRoutine(&HeartBeat_Animationn::ChestAnimation_New); }

  Picture ChestSprtie1;  // at rest
  Picture ChestSprtie2;  // raised

 private:
  void OnStart() override { CallEvery(0.3f, 1.5f, &HeartBeat_Animationn::ChestAnimation); }
  Routine ChestAnimation_New();
};

// Blinks every three seconds, with eyelids laid over the face.
class EyeCloseAnim : public Component {
 public:
  void eyeCloseAnimation() { StartRoutine(&EyeCloseAnim::EyesAnim); }

  Ref<Node> eyeClose;
  Picture eyesSprite1;  // half closed
  Picture eyesSprite2;  // closed

 private:
  void OnStart() override { CallEvery(0.5f, 3, &EyeCloseAnim::eyeCloseAnimation); }
  Routine EyesAnim();
};

// Glides from one marker to the other, over and over.
class MoveToandFrom : public Component {
 public:
  void ShowMe();

  Ref<Node> From;
  Ref<Node> To;
};

// Labels, which do nothing: a place that the pointing hand glides to, and the sugar meter.
class LearpTowards : public Component {};
class Sp_SugarMachine : public Component {};

}  // namespace heart
