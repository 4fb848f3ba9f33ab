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
  JumpTest() : ClinicScenesTest(AddScenes, "Outside") {}

  void EnterMain() {
    LoadScene(kMainScene);
    RunFrames(3);
  }
  static PlayerController_Jump& Hopper() { return *Ref(Find<PlayerController_Jump>()); }
  // Play, and the wait until the hopper may hop.
  void Play() {
    Tap(Named("Play"));
    RunSeconds(1.2f);
  }
  // A tap on the side of the next platform's colour, or on the other side, and the hop.
  void HopOnto(int platform, bool right = true) {
    const bool red = Hopper().listPlane.at(platform)->tag == kRedPlane;
    Tap(Named(red == right ? "RedButton" : "YellowButton"));
    RunSeconds(0.5f);
  }
};

}  // namespace jump
