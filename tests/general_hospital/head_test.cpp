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

// The nail stays in her forehead until the plier's jaws have closed round it; then it is the
// plier's, just where it was, and is drawn out with it.
TEST_F(Head, ThePlierTakesTheNailOnlyOnceItsJawsAreRoundIt) {
  EnterLevel(1);
  Named("DirtyWound").Require<Collider>().SetEnabled(false);  // as the spray leaves it
  Manager().ActivePlier();
  TakeUp("Plier");
  Node& nail = Named("Nail");
  Node& body = *nail.Parent();
  const Vec3 inTheSkin = nail.Position();
  // How far the nail's head stands above its wound: the measure of a small move here.
  const float reach = inTheSkin.y - Named("Cut").Position().y;
  ASSERT_GT(reach, 0);
  CarryTo("Plier", "Nail");
  RunFrames(1);
  EXPECT_EQ(nail.Parent(), &body);
  RunSeconds(0.2f);
  EXPECT_EQ(nail.Parent(), &body);
  EXPECT_NEAR(nail.Position().x, inTheSkin.x, reach * 0.01f);
  ASSERT_TRUE(RunUntil([&] { return nail.Parent() != &body; }, 0.6f));
  EXPECT_EQ(nail.Parent()->name, "Plier");
  EXPECT_NEAR(nail.Position().x, inTheSkin.x, reach * 0.3f);
  EXPECT_NEAR(nail.Position().y, inTheSkin.y, reach * 0.3f);
  RunSeconds(0.7f);
  EXPECT_GT(nail.Position().y, inTheSkin.y + reach);  // out, and up and away
}

// Done with the nail, the plier goes home into its tile holding it, at its size there, and stays
// in view with it until the tissue's tray comes.
TEST_F(Head, ThePlierGoesHomeIntoItsTileHoldingTheNail) {
  EnterLevel(1);
  Named("DirtyWound").Require<Collider>().SetEnabled(false);  // as the spray leaves it
  Manager().ActivePlier();
  Node& plier = Named("Plier");
  ASSERT_TRUE(RunUntil([&] { return plier.IsActive(); }, 10));
  RunSeconds(1);
  const Vec3 slot = plier.LocalPosition();
  const float restSize = plier.LocalScale().x;
  Grab("Plier");
  CarryTo("Plier", "Nail");
  ASSERT_TRUE(RunUntil([] { return Named("Nail").Parent()->name == "Plier"; }, 1));
  Release();
  ASSERT_TRUE(RunUntil(
      [&] {
        const Vec3 off = plier.LocalPosition() - slot;
        return std::abs(off.x) + std::abs(off.y) < 1;
      },
      2));
  float smallest = plier.LocalScale().x;
  EXPECT_TRUE(RunUntil(
      [&] {
        smallest = std::min(smallest, plier.LocalScale().x);
        return Named("Tissue1").IsActive();
      },
      6));
  EXPECT_GT(smallest, restSize * 0.8f);
  EXPECT_EQ(Named("Nail").Parent(), &plier);
  EXPECT_TRUE(Named("Nail").IsActive());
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
