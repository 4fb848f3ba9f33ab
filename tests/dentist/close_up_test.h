/*
 * Starts a game with the dentist's scenes and an empty one, and works the tools through the
 * pointer alone. A tool is pressed, carried and released in that order: CarryTo moves the pointer
 * from where it is, so the tool must already be held.
 */
#pragma once

#include "dentist/common/keys.h"
#include "dentist/scenes.h"
#include "dentist/treatment/gameplay_main_manager.h"
#include "support/game_test.h"

namespace dentist {

class CloseUpTest : public GameTest {
 protected:
  CloseUpTest() {
    GameConfig config = Config();
    config.scenes.Add("Outside", [](Scene&) {});
    AddScenes(config.scenes);
    Restart(std::move(config));
  }
  void EnterTreatment(int level) {
    // Both must be set before the scene loads: level 5 gives the index 3.
    Constants_Dentist::GP_NO = level;
    GameplayMainManager::currentLevelIndex = level - 2;
    LoadScene(kTreatmentScene);
    RunSeconds(2.2f);
  }
  static Node& Named(std::string_view name) { return *Ref(SceneRoot().Descendant(name)); }
  static GameplayMainManager& Manager() { return *Find<GameplayMainManager>(); }
  void Grab(Node& tool) {
    Press(PixelOf(tool));
    MovePointer(PointerPosition() + Vec2{0, 30});
    RunFrames(1);
  }
  void CarryTo(Node& tool, Node& target) {
    const auto spot = [](Node& node) { return node.Require<Collider>().ScreenBounds().Centre(); };
    // Moves by the gap between the two colliders, wherever the tool is held: from a tool at (100,
    // 200) to a target at (160, 500), the pointer goes by (60, 300).
    MovePointer(PointerPosition() + spot(target) - spot(tool));
    RunFrames(3);
  }
  void Apply(Node& tool, Node& target) {
    Grab(tool);
    CarryTo(tool, target);
    Release();
  }
};

}  // namespace dentist
