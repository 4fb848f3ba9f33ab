#pragma once

#include "shell/keys.h"
#include "support/game_test.h"

// A clinic's real scenes, entered without the hub, and a finger for its tools.
class ClinicScenesTest : public GameTest {
 protected:
  // The game starts in an empty scene called `outside`, with the effects on.
  ClinicScenesTest(const auto& addScenes, std::string outside, GameConfig config = Config()) {
    config.scenes.Add(std::move(outside), [](Scene&) {});
    addScenes(config.scenes);
    Restart(std::move(config));
    shell::MyUtils::SetBool(shell::MyConstants::SFX_KEY_SOUND, true);
  }

  // Returns once the opening fade has cleared.
  void Enter(std::string_view scene) {
    LoadScene(scene);
    RunSeconds(2.2f);
  }

  // Shown or hidden, but one that is shown comes first.
  static Node& Named(std::string_view name) {
    Node* shown = FindNode(name);
    return *Ref(shown ? shown : SceneRoot().Descendant(name));
  }
  static Vec2 TriggerOf(Node& node) { return node.Require<Collider>().ScreenBounds().Centre(); }
  static Vec2 TriggerOf(std::string_view name) { return TriggerOf(Named(name)); }

  // Moves just far enough to begin the drag.
  void Lift(Node& tool) {
    Press(PixelOf(tool));
    MovePointer(PointerPosition() + Vec2{0, -30});
  }
  // The same, and a frame for the tool to follow.
  void Grab(std::string_view tool) {
    Lift(Named(tool));
    RunFrames(1);
  }
  // Brings the working end of the tool in the hand to the middle of a trigger.
  void Aim(Node& tool, Node& target, Vec2 offset = {0, 0}) {
    MovePointer(PointerPosition() + TriggerOf(target) + offset - TriggerOf(tool));
  }
  void CarryTo(std::string_view tool, std::string_view target) { Aim(Named(tool), Named(target)); }
};
