#pragma once

#include "engine/engine.h"

namespace heart {

class HER_ElectricShock;
class HS_PopupManager;

// Whatever is next in line once a wall pipe is connected.
class PipeFollower {
 public:
  virtual void NextPipe() = 0;

 protected:
  ~PipeFollower() = default;
};

// Runs the heart repair: pipes, laser, syringe, gel, spray, paddles, and the pipes off again.
// Each tool reports when it is done, and the next is shown.
class HER_SubManager : public Component, public PipeFollower {
 public:
  void NextPipe() override;
  void FatRemoved() { Replace(*laserTool, *injectionTool, "FatRemovedManager"); }
  void InjectionDone() { Replace(*injectionTool, *gelTubeTool, "InjectionDoneManager"); }
  void GelDirtRemoved() { Replace(*gelTubeTool, *sprayTool, "GelDirtRemovedManager"); }
  void SprayDirtRemoved() { Replace(*sprayTool, *electricShock, "SprayDirtRemovedManager"); }
  void ElectricShockDone();
  // A pipe has been tapped away.
  void GamePlayEnd();

  bool isGameplayDone = false;  // only the pipes are left to take off
  Ref<Image> imgOfPipeMachine;
  Picture spritePipeMachine1, spritePipeMachine2;
  Ref<Node> pipe1;
  Ref<Image> imgOfWeightMachine;
  Picture spriteWeightMachine1, spriteWeightMachine2;
  Ref<Image> imgHeart;
  std::array<Picture, 3> hearts;
  Ref<Node> laserTool, injectionTool, gelTubeTool, sprayTool;
  Ref<Node> electricShock;  // carries both paddles
  Ref<Image> imgOfElectricShock;
  std::array<Picture, 3> shockSprites;
  std::vector<Ref<HER_ElectricShock>> electricTool;
  Ref<Node> pipeRemoveHintParent;
  float pumpDelay = 0.2f;  // a frame of the shock or the beat
  Event onHeartStarted;

 private:
  void OnCreate() override;
  void Replace(Node& finished, Node& next, const char* logLine);
  Routine PipeMachineE();
  Routine WeightMachineE();
  Routine ShockAnimE();
  Routine HeartAnimE();
  void RemovedPipe();

  Ref<HS_PopupManager> _popupManager;
  int electricShockCount = 0;
  int pipeRemoveCount = 0;
};

}  // namespace heart
