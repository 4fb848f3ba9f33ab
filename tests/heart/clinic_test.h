#pragma once

#include "engine/engine.h"
#include "heart/common/constans.h"
#include "heart/common/sounds.h"
#include "heart/common/tags.h"
#include "heart/scenes.h"
#include "shell/keys.h"
#include "support/game_test.h"

namespace heart {

// The heart clinic's real scenes, with the sound on, entered without the hub.
class ClinicTest : public GameTest {
 protected:
  ClinicTest() {
    GameConfig config = Config();
    config.scenes.Add("Outside", [](Scene&) {});
    AddScenes(config.scenes);
    Restart(std::move(config));
    for (auto key : {shell::MyConstants::KEY_SOUND, shell::MyConstants::SFX_KEY_SOUND,
                     shell::MyConstants::CHAR_1_UNLOCK}) {
      shell::MyUtils::SetBool(key, true);
    }
  }

  // Returns once the opening fade has cleared.
  void Enter(std::string_view scene) {
    LoadScene(scene);
    RunSeconds(2.2f);
  }
  void EnterCheckUp(int level, int patient = 1) {
    Constans::GP_NO = level;
    Constans::CHAR_NO = patient;
    Enter(fmt::format("Angina_Char{}", patient));
  }

  // Shown or hidden.
  static Node& Named(std::string_view name) { return *Ref(SceneRoot().Descendant(name)); }
  static bool IsHandedOver(std::string_view tool) { return !IsLocked(Named(tool)); }

  void Grab(std::string_view tool) {
    Press(PixelOf(Named(tool)));
    MovePointer(PointerPosition() + Vec2{0, -30});
    RunFrames(1);
  }
  // Brings the working end of the tool in the hand to the middle of a trigger.
  void CarryTo(std::string_view tool, std::string_view target) {
    MovePointer(PointerPosition() + TriggerOf(target) - TriggerOf(tool));
  }
  static Vec2 TriggerOf(std::string_view name) {
    return Named(name).Require<Collider>().ScreenBounds().Centre();
  }
};

}  // namespace heart
