#pragma once

#include "eye/common/keys.h"
#include "eye/common/sound_controller_eye.h"
#include "eye/scenes.h"
#include "shell/scene_names.h"
#include "support/game_test.h"

namespace eye {

// The eye clinic's real scenes, with the sound on, entered without the hub.
class ClinicTest : public GameTest {
 protected:
  explicit ClinicTest(GameConfig config = Config()) {
    config.scenes.Add(shell::kHubScene, [](Scene&) {});
    AddScenes(config.scenes);
    Restart(std::move(config));
    MyUtils_Eye::SetBool(MyConstants_Eye::KEY_SOUND, true);
    MyUtils_Eye::SetBool(MyConstants_Eye::SFX_KEY_SOUND, true);
    MyUtils_Eye::SetInt(MyConstants_Eye::SELECTED_CHARACTER, 1);
  }

  // Returns once the opening fade has cleared.
  void Enter(std::string_view scene, int level = 1) {
    Constants_Eye::GP_NO = level;
    LoadScene(scene);
    RunSeconds(2.2f);
  }

  // Shown or hidden, but one that is shown comes first.
  static Node& Named(std::string_view name) {
    Node* shown = FindNode(name);
    return *Ref(shown ? shown : SceneRoot().Descendant(name));
  }
  static Vec2 TriggerOf(std::string_view name) {
    return Named(name).Require<Collider>().ScreenBounds().Centre();
  }

  void Grab(std::string_view tool) {
    Press(PixelOf(Named(tool)));
    MovePointer(PointerPosition() + Vec2{0, -30});
    RunFrames(1);
  }
  // Brings the working end of the tool in the hand to the middle of a trigger.
  void CarryTo(std::string_view tool, std::string_view target) {
    MovePointer(PointerPosition() + TriggerOf(target) - TriggerOf(tool));
  }
};

}  // namespace eye
