#pragma once

#include "kit/kit.h"
#include "shell/fade.h"
#include "shell/keys.h"
#include "shell/popups/exit.h"
#include "shell/scenes.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/modes.h"
#include "support/game_test.h"

// The shell's real scenes, with empty ones in the modes' places. The foot clinic is not built.
class ShellTest : public GameTest {
 protected:
  ShellTest() {
    // What the shell remembers from scene to scene, as a new run of the game finds it.
    shell::Exit::stopAtLoading = true;
    shell::Exit::stopExitPopUp = false;
    shell::MainScreen::isOpenAdWatched = false;
    shell::Fade::KeepFaded = false;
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
