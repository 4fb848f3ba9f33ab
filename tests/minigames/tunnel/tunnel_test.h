/*
 * Test fixture that loads the tunnel scene directly and drives it by finger; EnterTunnel has to
 * come first, because Rider looks the controller up in the scene afresh at each call and
 * dereferences what it finds.
 */
#pragma once

#include "minigames/tunnel/event_manager.h"
#include "minigames/tunnel/keys.h"
#include "minigames/tunnel/player_controller.h"
#include "minigames/tunnel/scenes.h"
#include "minigames/tunnel/score_manager.h"
#include "minigames/tunnel/tunnel_manager.h"
#include "support/clinic_scenes_test.h"

namespace tunnel {

// The runner's real scene, entered without the hub.
class TunnelTest : public ClinicScenesTest {
 protected:
  TunnelTest() : ClinicScenesTest(AddScenes, "Outside") {}

  void EnterTunnel() {
    LoadScene(kTunnelScene);
    RunSeconds(0.5f);
  }
  static PlayerController& Rider() { return *Ref(Find<PlayerController>()); }
  void FingerTap(Vec2 pixel) {
    Press(pixel);
    Release();
  }
};

}  // namespace tunnel
