#pragma once

#include "kit/kit.h"
#include "shell/keys.h"
#include "shell/scenes.h"
#include "shell/screens/modes.h"
#include "support/game_test.h"

// The shell's real scenes, with empty ones in the modes' places. The foot clinic is not built.
class ShellTest : public GameTest {
 protected:
  ShellTest() {
    GameConfig config = Config();
    shell::AddScenes(config.scenes);
    config.scenes.Add("Empty", [](Scene&) {});
    for (const shell::ModeInfo& mode : shell::kModes) {
      if (&mode != &InfoOf(shell::Mode::Foot))
        config.scenes.Add(std::string(mode.scene), [](Scene&) {});
    }
    Restart(std::move(config));
  }

  void Open(std::string_view scene) {
    LoadScene(scene);
    RunFrames(1);
  }

  static bool Shows(std::string_view name) { return FindNode(name); }

  void TapOn(std::string_view name) {
    Node* node = FindNode(name);
    ASSERT_TRUE(node) << name << " is not showing";
    Tap(*node);
  }

  static void SetSwitches(bool music, bool effects) {
    shell::MyUtils::SetBool(shell::MyConstants::KEY_SOUND, music);
    shell::MyUtils::SetBool(shell::MyConstants::SFX_KEY_SOUND, effects);
  }
};
