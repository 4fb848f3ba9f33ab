#include "minigames/tunnel/effects.h"
#include "engine/render/shapes.h"
#include "tunnel_test.h"

namespace tunnel {
namespace {

using EffectsTest = TunnelTest;

// The gear folds its tray out and back; the tray's buttons switch the steering and the sound.
TEST_F(EffectsTest, TheSettingsTrayOpensClosesAndSteersAndMutes) {
  EnterTunnel();
  RunSeconds(0.5f);
  ASSERT_FALSE(Named("Steering").IsActive());
  Tap(*Ref(Named("SettingsDrawer").Descendant("Settings")));
  RunSeconds(0.4f);
  ASSERT_TRUE(Named("Steering").IsActive());
  Tap(Named("Steering"));
  EXPECT_EQ(Rider().rotationType, RotationType::FreeRotate);
  Tap(Named("Steering"));
  EXPECT_EQ(Rider().rotationType, RotationType::FixedAngle);
  Tap(Named("Mute"));
  EXPECT_EQ(ListenerVolume(), 0);
  Tap(Named("Mute"));
  EXPECT_EQ(ListenerVolume(), 1);
  Tap(*Ref(Named("SettingsDrawer").Descendant("Settings")));
  RunSeconds(0.4f);
  EXPECT_FALSE(Named("Steering").IsActive());
}

// A blink runs from the first material to the second and back; switched off it shows the first.
TEST_F(EffectsTest, FadeColorBlinksBetweenItsMaterials) {
  EnterTunnel();
  Node& blinker = SceneRoot().Child("Blinker");
  const std::vector<ModelPart> box{{ModelPart::Shape::Box, {1, 1, 1}, Color::Hex(0xffffff)}};
  auto& look = blinker.Add<MeshRenderer>(BuildModel(box));
  auto& fade = blinker.Add<FadeColor>();
  fade.material2.color = Color::Hex(0xffff00);
  float lowest = 1, highest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames(1);
    lowest = std::min(lowest, look.material().color.b);
    highest = std::max(highest, look.material().color.b);
  }
  EXPECT_LT(lowest, 0.1f);
  EXPECT_GT(highest, 0.9f);
  blinker.SetActive(false);
  EXPECT_EQ(look.material().color, Color{});
}

// A cell or gem makes one whole turn about its up and forward axes in 3 s, evenly, and stops.
TEST_F(EffectsTest, AnEnergyCellTurnsOnceRoundInThreeSeconds) {
  EnterTunnel();
  Node& cell = SceneRoot().Child("Cell");
  cell.Add<EnergyCell>();
  RunSeconds(1.5f);
  EXPECT_NEAR(cell.LocalRotation().y, 180, 2);
  EXPECT_NEAR(cell.LocalRotation().z, 180, 2);
  RunSeconds(2);
  EXPECT_EQ(cell.LocalRotation(), Vec3(0, 360, 360));
}

}  // namespace
}  // namespace tunnel
