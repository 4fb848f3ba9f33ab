#pragma once

#include "dentist/common/keys.h"
#include "dentist/scenes.h"
#include "dentist/treatment/treatment_tool.h"
#include "shell/keys.h"
#include "support/game_test.h"

namespace dentist {

// The real treatment scene, with the effects on, entered without the selection screen.
class ChairTest : public GameTest {
 protected:
  ChairTest() {
    GameConfig config = Config();
    config.scenes.Add("Outside", [](Scene&) {});
    AddScenes(config.scenes);
    Restart(std::move(config));
    shell::MyUtils::SetBool(shell::MyConstants::SFX_KEY_SOUND, true);
  }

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

  // An active one if there is one.
  static Node& Named(std::string_view name) {
    Node* active = FindNode(name);
    return *Ref(active ? active : SceneRoot().Descendant(name));
  }
  static bool IsPulsing(std::string_view name) {
    return Named(name).Require<ScaleTweener>().IsEnabled();
  }

  void Grab(std::string_view tool) { Grab(Named(tool)); }
  void Grab(Node& tool) {
    Press(PixelOf(tool));
    MovePointer(PointerPosition() + Vec2{0, -30});
  }
  // Brings the tool's tip to the target and leaves it there for a physics step.
  void Touch(std::string_view tool, Node& target, Vec2 offset = {0, 0}) {
    MovePointer(PointerPosition() + TriggerOf(target) + offset - TriggerOf(Named(tool)));
    RunFrames(1);
  }
  void CarryTo(Node& tool, Node& target) {
    MovePointer(PointerPosition() + TriggerOf(target) - TriggerOf(tool));
    RunFrames(1);
  }
  void Apply(Node& tool, Node& target) {
    Grab(tool);
    CarryTo(tool, target);
    Release();
  }
  static Vec2 TriggerOf(Node& node) { return node.Require<Collider>().ScreenBounds().Centre(); }
};

}  // namespace dentist
