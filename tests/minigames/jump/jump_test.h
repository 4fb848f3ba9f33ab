#pragma once

#include "minigames/jump/game_manager.h"
#include "minigames/jump/keys.h"
#include "minigames/jump/player_controller.h"
#include "minigames/jump/scenes.h"
#include "minigames/jump/score_manager.h"
#include "minigames/jump/ui_manager.h"
#include "support/clinic_scenes_test.h"

namespace jump {

// The jumping game's real scenes, entered without the hub.
class JumpTest : public ClinicScenesTest {
 protected:
  JumpTest() : ClinicScenesTest(AddScenes, "Outside", Opener()) { openedUrls.clear(); }

  // What the game asked the platform to open.
  static inline std::vector<std::string> openedUrls;

  void EnterMain() {
    LoadScene(kMainScene);
    RunFrames(3);
  }
  static PlayerController_Jump& Hopper() { return *Ref(Find<PlayerController_Jump>()); }
  // Play once it has popped up, and the wait until the hopper may hop.
  void Play() {
    RunSeconds(0.9f);
    Tap(Named("Play"));
    RunSeconds(1.2f);
  }
  // A tap on the side of the next platform's colour, or on the other side, and the hop.
  void HopOnto(int platform, bool right = true) {
    const bool red = Hopper().listPlane.at(platform)->tag == kRedPlane;
    Tap(Named(red == right ? "RedButton" : "YellowButton"));
    RunSeconds(0.5f);
  }
  // Level 1 from its start, won by its five hops or lost by a wrong first one.
  void PlayTheFirstLevel(bool won) {
    EnterMain();
    Play();
    for (int hop = 1; hop <= 5; ++hop) {
      HopOnto(hop, won);
      if (!won) break;
    }
  }

 private:
  static GameConfig Opener() {
    GameConfig config = Config();
    config.openUrl = [](const std::string& url) { openedUrls.push_back(url); };
    return config;
  }
};

}  // namespace jump
