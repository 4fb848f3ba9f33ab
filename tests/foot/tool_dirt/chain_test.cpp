// The leg levels played one after another, through their own selection.
#include "foot/clinic_test.h"
#include "foot/shell/panel_navigation.h"
#include "foot/tool_dirt/keys.h"
#include "foot/tool_dirt/legs.h"
#include "foot/tool_dirt/scenes/levels.h"
#include "foot/tool_dirt/shell_pieces.h"

namespace foot::tool_dirt {
namespace {

class ChainTest : public ClinicTest {
 protected:
  // The chain's `number`th card, which bears its level's number in the clinic.
  static Node& Card(int number) { return Named(fmt::format("Level{}", number + kFirstLevel - 1)); }
  static bool IsOpen(int number) {
    Node& card = Card(number);
    const bool open = card.Require<Button>().interactable;
    EXPECT_EQ(card.ChildAt(1).IsActive(), !open) << "the lock shows on a shut card " << number;
    return open;
  }
};

TEST_F(ChainTest, ALevelPicksAnotherPatientAndItsNextLevelLoadsFiveSecondsAfterTheSelection) {
  Enter("3-PhoraGameplay");
  auto& patient = *Find<GamePlayManager>();
  auto& chain = *Find<LoadSceneScript>();
  RunFrames(1);
  EXPECT_NE(chain.ch_no, patient.ch_no);
  EXPECT_EQ(Prefs::GetInt(Constants::Character), chain.ch_no);

  chain.LoadScene("3-PhoraGameplay");
  RunFrames(2);
  EXPECT_EQ(CurrentSceneName(), kChainSelection);
  EXPECT_TRUE(Named("Loading").IsActive());
  EXPECT_FALSE(settings::Has(Constants::SELECTED));
  RunSeconds(4.8f);
  EXPECT_EQ(CurrentSceneName(), kChainSelection);
  RunSeconds(0.4f);
  EXPECT_EQ(CurrentSceneName(), "4-KanchGameplay");
}

TEST_F(ChainTest, TheSelectionOpensTheCardsUpToTheLevelReachedAndATapLoadsItsLevel) {
  Prefs::SetInt(Constants::LEVEL, 2);
  Enter(kChainSelection);
  RunFrames(1);
  for (int number = 1; number <= 8; ++number) EXPECT_EQ(IsOpen(number), number <= 3) << number;
  EXPECT_EQ(Named("SelectionParticles").Parent(), &Card(3));
  // The pages open on the highest card open, and the one before it is an arrow away.
  EXPECT_EQ(Find<PanelNavigation>()->selectedIndex, 2);
  Tap(Named("Left"));
  RunSeconds(0.5f);

  Tap(Card(2));
  RunSeconds(4.9f);
  EXPECT_EQ(CurrentSceneName(), kChainSelection);
  RunSeconds(0.2f);
  EXPECT_EQ(CurrentSceneName(), "2-FingerBreakGameplay");
}

TEST_F(ChainTest, TheTitleLeadsToTheSelection) {
  Enter(kChainMain);
  Tap(Named("Play"));
  RunFrames(2);
  EXPECT_EQ(CurrentSceneName(), kChainSelection);
}

}  // namespace
}  // namespace foot::tool_dirt
