#pragma once

#include "dentist/common/keys.h"
#include "dentist/scenes.h"
#include "dentist/treatment/treatment_tool.h"
#include "shell/keys.h"
#include "support/clinic_scenes_test.h"

namespace dentist {

// The real treatment scene, with the effects on, entered without the selection screen.
class ChairTest : public ClinicScenesTest {
 protected:
  ChairTest() : ClinicScenesTest(AddScenes, "Outside") {}

  // Returns once the opening fade has cleared.
  void EnterLevel(int level) {
    Constants_Dentist::GP_NO = level;
    GameplayMainManager::currentLevelIndex = level - 2;
    LoadScene(kTreatmentScene);
    RunSeconds(2.5f);
  }
  static GameplayMainManager& Manager() { return *Ref(Find<GameplayMainManager>()); }
  static int Turn() { return Manager().currentSelectedTool; }
  void SkipToTurn(int tool) {
    while (Turn() < tool) Manager().NextTool();
    RunFrames(2);
  }

  static bool IsPulsing(std::string_view name) {
    return Named(name).Require<ScaleTweener>().IsEnabled();
  }

  // A tool here is in the hand at once, and these leave its tip on the target for a physics step.
  void Grab(std::string_view tool) { Lift(Named(tool)); }
  void Grab(Node& tool) { Lift(tool); }
  void Touch(std::string_view tool, Node& target, Vec2 offset = {0, 0}) {
    CarryTo(Named(tool), target, offset);
  }
  void CarryTo(Node& tool, Node& target, Vec2 offset = {0, 0}) {
    Aim(tool, target, offset);
    RunFrames(1);
  }
  void Apply(Node& tool, Node& target) {
    Grab(tool);
    CarryTo(tool, target);
    Release();
  }
};

}  // namespace dentist
