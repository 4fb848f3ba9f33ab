/*
 * Tests the endless row of chunks that scrolls left past the heart. The generator starts from one
 * chunk already in the scene, appends copies made by its template functions at the last chunk's
 * end marker, and removes chunks from the front. Child order is therefore the order along the row,
 * which the helpers rely on when they compare neighbours.
 */
#include "minigames/heartline/challenge_generator.h"

#include "support/game_test.h"

namespace heartline {
namespace {

// A bare chunk of the given length, with an end marker unless told otherwise.
Node& Chunk(Node& parent, float length, bool marked = true) {
  Node& chunk = parent.Child("Chunk");
  auto& info = chunk.Add<ChallengeInfo>();
  // Without a marker endPos stays unset, which is the case the last test covers.
  if (marked) info.endPos = chunk.Child("End").At(length, 0);
  return chunk;
}

class ChallengeGeneratorTest : public GameTest {
 protected:
  void Make(float templateLength, bool marked = true, float first = 16) {
    Build([&](Scene& scene) {
      Node& row = scene.Child("Generator");
      generator = row.Add<ChallengeGenerator>();
      // With the default length of 16 the first chunk spans -8 to 8, so the next one starts at 8.
      Node& firstChunk = Chunk(row, first).At(-8, 0);
      generator->firstChallenge = firstChunk;
      generator->challenges = {
          [=](Node& parent) -> Node& { return Chunk(parent, templateLength, marked); }};
    });
  }
  float Start(int child) const { return generator->node().ChildAt(child).Position().x; }
  float End(int child) const {
    return generator->node().ChildAt(child).Get<ChallengeInfo>()->GetEndPos().x;
  }

  Ref<ChallengeGenerator> generator;
};

// Over 20 s the row keeps its chunks end to end, always reaches past 15 and drops what has passed
// -15, at 5 units a second.
TEST_F(ChallengeGeneratorTest, KeepsAnUnbrokenRowThatReachesPastTheScreen) {
  Make(12);
  ASSERT_EQ(generator->node().ChildCount(), 4);
  // Three chunks of 12 after the first end at 44. The 0.1 allowed is a little more than one
  // frame's scroll, 5/60 or about 0.083.
  EXPECT_NEAR(End(3), 8 + 3 * 12, 0.1);
  const float before = Start(0);
  RunFrames(60);
  EXPECT_NEAR(Start(0), before - 5, 1e-3);

  for (int frame = 0; frame < 20 * 60; ++frame) {
    RunFrames(1);
    const Node& row = generator->node();
    EXPECT_GT(generator->lastChallenge->GetEndPos().x, ChallengeGenerator::kAppendAt);
    // Neighbours are compared by index in each frame, so a gap or overlap shows up even in the
    // frame where a chunk is added or dropped.
    for (int i = 1; i < row.ChildCount(); ++i) ASSERT_NEAR(Start(i), End(i - 1), 1e-3) << i;
    // A chunk can overshoot the removal point by up to one frame's travel before it is dropped.
    ASSERT_GT(End(0), ChallengeGenerator::kRemoveAt - 5.f / 60);
  }
}

TEST_F(ChallengeGeneratorTest, StandsStillWhileSwitchedOff) {
  Make(12);
  RunFrames(1);
  generator->SetEnabled(false);
  const float before = Start(0);
  RunSeconds(2);
  EXPECT_EQ(Start(0), before);
}

TEST_F(ChallengeGeneratorTest, PlacesTheChunkAfterOneWithoutAnEndMarkerAtTheOrigin) {
  Make(12, false);
  // The check starts at child 2 because child 1 follows the first chunk, which has a marker.
  EXPECT_NEAR(Start(2), 0, 0.1);
  EXPECT_NEAR(Start(3), 0, 0.1);
}

}  // namespace
}  // namespace heartline
