/*
 * Plays level 7 in the treatment scene through its two braces steps: cream on the rows at turn 11,
 * then the braces themselves at turn 12. The waits cover each tool's work before its result is
 * read.
 */
#include "dentist/chair_test.h"
#include "dentist/treatment/tools/braces_spots.h"
#include "shell/wallet.h"

namespace dentist {
namespace {

class Braces : public ChairTest {
 protected:
  Braces() { EnterLevel(7); }
};

TEST_F(Braces, ARowTakesCreamOnceAndBothAreNeeded) {
  const auto rows = FindAll<BracesCreamCollider>();
  // The second try goes to the row that already has cream. If it counted, the turn would pass with
  // the other row still bare.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Apply(Named("BracesCreamTool"), rows[0]->node());
    RunSeconds(6);
  }
  EXPECT_EQ(Turn(), 11);
  EXPECT_EQ(rows[0]->creamImageGO->LocalScale().x, 1);
  EXPECT_EQ(rows[1]->creamImageGO->LocalScale().x, 0);

  Apply(Named("BracesCreamTool"), rows[1]->node());
  RunSeconds(5.3f);
  EXPECT_EQ(Turn(), 12);
}

TEST_F(Braces, TheTeethAreStraightBeforeTheLevelPaysOnce) {
  SkipToTurn(12);
  for (BracesCollider* row : FindAll<BracesCollider>()) {
    Apply(Named("BracesTool"), row->node());
    RunSeconds(3.8f);
    for (const auto& [tooth, correctPos] : row->teethToCorrect) {
      EXPECT_EQ(tooth->LocalPosition().xy(), correctPos);
      // The remainder folds 359.995 to -0.005, so a tooth just short of a full turn is straight
      // too.
      EXPECT_NEAR(std::remainder(tooth->LocalRotation().z, 360.f), 0, 0.01f);
    }
    EXPECT_EQ(row->bracesCreamGO->image().ShownAlpha(), 0);
    EXPECT_TRUE(Named("BracesTool").image().IsEnabled()) << "back in the tray, and seen there";
    // Holds after the last row as well: the pay comes during the 3 seconds run below.
    EXPECT_EQ(shell::wallet::Coins(), 0);
  }
  RunSeconds(3);
  EXPECT_EQ(shell::wallet::Coins(), 100);
}

}  // namespace
}  // namespace dentist
