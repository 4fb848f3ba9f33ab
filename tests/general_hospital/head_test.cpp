#include "hospital_test.h"
#include "shell/popups/level_complete_popup.h"
#include "shell/wallet.h"

namespace general_hospital {
namespace {

using Head = HospitalTest;

TEST_F(Head, TheCottonEndsOnItsTwentiethTouchOfTheWoundAndHandsTheSprayOver) {
  EnterLevel(1);
  TakeUp("Cotton1");
  Touch("Cotton1", "DirtyWound", 19);
  EXPECT_NE(Named("Cotton1").tag, "NotMove");
  EXPECT_GT(AlphaOf("DirtyWound"), 0);
  Touch("Cotton1", "DirtyWound");
  EXPECT_EQ(Named("Cotton1").tag, "NotMove");
  EXPECT_FALSE(Named("Cotton1").Require<Collider>().IsEnabled());
  Release();
  RunSeconds(1.9f);
  EXPECT_FALSE(Named("Spray1").IsActive());
  RunSeconds(0.2f);
  EXPECT_TRUE(Named("Spray1").IsActive());
  EXPECT_TRUE(Named("Cotton1").IsActive());
  RunSeconds(0.6f);
  EXPECT_FALSE(Named("Cotton1").IsActive());
}

TEST_F(Head, TheNailCannotBePulledBeforeThePlierComes) {
  EnterLevel(1);
  EXPECT_FALSE(Named("Nail").Require<Collider>().IsEnabled());
  EXPECT_FALSE(Named("InjuryBold").Require<Collider>().IsEnabled());
  EXPECT_FALSE(Named("InjurySmall").Require<Collider>().IsEnabled());
}

// The bandage stores the key at once and the popup pays 100 coins, once, three seconds later; a
// watched video pays 100 more, once, and its button goes.
TEST_F(Head, TheBandageOpensLevelTwoAndThePopupAndItsVideoPayOnce) {
  EnterLevel(1);
  Manager().ActiveBandage();
  TakeUp("Bandage");
  Touch("Bandage", "InjuryBold");
  EXPECT_FALSE(MyUtils::GetBool(MyConstants_Genral::LEVEL_2_UNLOCK));
  CarryTo("Bandage", "InjurySmall");
  RunFrames(1);
  EXPECT_TRUE(MyUtils::GetBool(MyConstants_Genral::LEVEL_2_UNLOCK));
  EXPECT_EQ(shell::wallet::Coins(), 0);
  Release();
  RunSeconds(2.9f);
  EXPECT_EQ(shell::wallet::Coins(), 0);
  RunSeconds(0.2f);
  EXPECT_EQ(shell::wallet::Coins(), 100);
  RunSeconds(5);
  EXPECT_EQ(shell::wallet::Coins(), 100);

  Node& video = *Named("LevelEnd").Descendant("Video");
  ASSERT_TRUE(video.IsActive());
  Find<shell::LevelCompletePopup>()->RewardedVideoComplete();
  EXPECT_EQ(shell::wallet::Coins(), 200);
  RunSeconds(2);
  EXPECT_FALSE(video.IsActive());
}

}  // namespace
}  // namespace general_hospital
