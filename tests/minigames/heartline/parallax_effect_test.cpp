/*
 * Checks how the heartline scenery moves, by loading the real game scene, stepping it by frames
 * and comparing node positions before and after. The flow must move only between the start and the
 * end of a level, whereas the background camera and its rows of tiles move even while the start
 * panel is up. The camera that follows the heart is checked over a single frame.
 */
#include "minigames/heartline/parallax_effect.h"

#include "heartline_test.h"
#include "minigames/heartline/camera_controller.h"

namespace heartline {
namespace {

using SceneryTest = HeartLineTest;

float X(std::string_view name) { return Ref(FindNode(name))->Position().x; }

TEST_F(SceneryTest, TheFlowDriftsOnlyWhileALevelIsUnderWay) {
  EnterGame();
  const float before = X("Flow");
  RunSeconds(1);
  EXPECT_EQ(X("Flow"), before) << "before the start";
  StartLevel();
  RunSeconds(0.5f);
  EXPECT_GT(X("Flow"), before);
  TapTimes(5);
  // Guards the last check: the flow's resting place means something only if the taps have ended
  // the level.
  ASSERT_TRUE(Heart().isOver);
  const float atTheEnd = X("Flow");
  RunSeconds(1);
  EXPECT_EQ(X("Flow"), atTheEnd) << "after the end";
}

// For 30 s of drifting, each row of tiles covers the background camera's view without a gap,
// and the far rows fall behind the camera less than the near ones.
TEST_F(SceneryTest, TheRowsOfTilesAlwaysCoverTheBackground) {
  EnterGame();
  auto& parallax = *Ref(Find<ParallaxEffect>());
  const float half = parallax.screenBounds.x;
  const float start = parallax.node().Position().x;
  std::vector<float> startOfRow;
  for (const auto& level : parallax.levels) startOfRow.push_back(level->Position().x);
  // Looks at every frame, so a gap that lasts just one frame while tiles shift still fails.
  for (int frame = 0; frame < 30 * 60; ++frame) {
    RunFrames(1);
    const float camera = parallax.node().Position().x;
    for (const auto& level : parallax.levels) {
      float left = 1e9f, right = -1e9f;
      for (int i = 0; i < level->ChildCount(); ++i) {
        Node& tile = level->ChildAt(i);
        // The absolute value keeps the width positive for a tile mirrored by a negative scale.
        const float halfTile =
            tile.Require<Image>().Size().x * std::abs(tile.WorldMatrix()[0][0]) / 2;
        left = std::min(left, tile.Position().x - halfTile);
        right = std::max(right, tile.Position().x + halfTile);
      }
      ASSERT_LE(left, camera - half) << frame;
      ASSERT_GE(right, camera + half) << frame;
    }
  }
  const float travelled = parallax.node().Position().x - start;
  EXPECT_GT(travelled, 30);
  // The back follows 9 tenths of the way, the near cells a third.
  EXPECT_NEAR(parallax.levels[0]->Position().x - startOfRow[0], 0.9f * travelled, 0.5f);
  // Over 30 units of camera travel, this row moves about 10 and falls 20 behind, while the back
  // row moves 27 and falls 3 behind.
  EXPECT_NEAR(parallax.levels[2]->Position().x - startOfRow[2], travelled / 3, 0.5f);
}

TEST_F(SceneryTest, TheCameraKeepsItsDepthAndFollowsAtFiveASecond) {
  EnterGame();
  auto& follow = *Ref(Find<CameraController>());
  Node& heart = Heart().node();
  StartLevel();
  heart.SetPosition({0, 2, 0});
  const Vec3 before = follow.node().Position();
  RunFrames(1);
  const Vec3 after = follow.node().Position();
  EXPECT_EQ(after.z, before.z);
  // One frame closes 5/60 of the gap, so a gap of 2 units shrinks by about 0.17.
  const float share = 5.f / 60;
  EXPECT_NEAR(after.y, before.y + (heart.Position().y - before.y) * share, 0.02f);
}

}  // namespace
}  // namespace heartline
