#include "general_hospital/lip/lip_steps.h"
#include "hospital_test.h"

namespace general_hospital {
namespace {

class Steps : public HospitalTest {
 protected:
  // By the barrel, above the plunger.
  void TakeUpBarrel(std::string_view syringe = "EarInjection") {
    ASSERT_TRUE(RunUntil([&] { return Named(syringe).IsActive(); }, 10));
    RunSeconds(1);
    Press(PixelOf(Named(syringe)) + Vec2{0, 60});
    MovePointer(PointerPosition() + Vec2{0, 30});
    RunFrames(1);
  }
};

// Three sprays on one sore pass nothing; the spray moves on only when all three are soothed.
TEST_F(Steps, TheLipSprayCountsEachSoreOnce) {
  EnterLevel(3);
  Manager().ActiveLipSpray();
  for (int spray = 0; spray < 3; ++spray) {
    TakeUp("LipSpray");
    CarryTo("LipSpray", "Chala1");
    RunFrames(3);
    Release();
    RunSeconds(2.5f);
  }
  EXPECT_EQ(Named("LipSpray").Require<LipSprayCollision>().chalayCount, 1);
  RunSeconds(5);
  EXPECT_FALSE(Named("LipTube").IsActive());
}

// The syringe counts a pimple once, and hands over after the reset that follows the second.
TEST_F(Steps, TheEarSyringeNeedsBothPimples) {
  EnterLevel(8);
  for (const std::string_view pimple : {"InjectionInjury2", "InjectionInjury1"}) {
    SCOPED_TRACE(pimple);
    TakeUpBarrel();
    CarryTo("EarInjection", pimple);
    RunFrames(3);
    Release();
    RunFrames(2);
    ASSERT_EQ(Named("EarInjection").tag, "NotMove");
    Grab("Plunger");
    for (int pull = 0; pull < 112; ++pull)
      MovePointer(PointerPosition() + Vec2{0, pull % 2 ? 4.f : -4.f});
    Release();
    RunSeconds(3);
    EXPECT_EQ(Named("EarInjection").tag, "Untagged");
    EXPECT_FALSE(Named(pimple).Require<Collider>().IsEnabled());
    // Entering the drained pimple again counts nothing.
    TakeUpBarrel();
    CarryTo("EarInjection", pimple);
    RunFrames(1);
    Release();
    RunSeconds(1);
  }
  EXPECT_EQ(HeadSurgeryGameManager::earPhoraCount, 2);
  EXPECT_TRUE(RunUntil([] { return Named("CottonBud").IsActive(); }, 5));
}

// The eye's hand holds the carried tool at its grip and goes when it is let go of in the tray; it
// stays with the dropper as its step takes it up over the eye, and gives way to the press hint.
TEST_F(Steps, AHandHoldsTheEyesCarriedToolAndTheDropperAsItRises) {
  EnterLevel(2);
  Node& hand = Named("HoldingHand").ChildAt(0);
  EXPECT_FALSE(hand.IsActive());
  TakeUp("TissueEye");
  MovePointer(PointerPosition() + Vec2{0, -200});
  RunFrames(2);
  ASSERT_TRUE(hand.IsActive());
  Node& tissue = Named("TissueEye");
  const Vec2 grip = tissue.Require<HitArea>().area.Centre();
  const Vec3 held = tissue.LocalToWorld({grip.x, grip.y, 0});
  EXPECT_NEAR(hand.Parent()->Position().x, held.x, 1e-3f);
  EXPECT_NEAR(hand.Parent()->Position().y, held.y, 1e-3f);
  Release();
  RunFrames(2);
  EXPECT_FALSE(hand.IsActive());

  Manager().ActiveDropper();
  TakeUp("Dropper");
  CarryTo("Dropper", "Eye");
  RunFrames(3);
  Release();
  RunFrames(10);
  ASSERT_EQ(Named("Dropper").tag, "NotMove");
  EXPECT_TRUE(hand.IsActive());
  ASSERT_TRUE(RunUntil([] { return Named("PressHint").IsActive(); }, 3));
  RunFrames(1);
  EXPECT_FALSE(hand.IsActive());
}

// The lips' cotton fades with the blood, as its step says, and its soaked look comes over it, so
// that at no touch can the lip be seen through it.
TEST_F(Steps, TheLipsCottonTurnsRedAsItFadesAndIsNeverSeenThrough) {
  EnterLevel(3);
  TakeUp("LipCotton");
  for (int touch = 1; touch <= 19; ++touch) {
    SCOPED_TRACE(touch);
    Touch("LipCotton", "RedBlood");
    const float clean = AlphaOf("LipCotton");
    EXPECT_NEAR(clean, 1 - 0.05f * touch, 1e-3f);
    const float soaked = Named("LipCotton").Descendant("Soaked")->Require<Image>().color.a;
    EXPECT_GT(1 - (1 - clean) * (1 - soaked), 0.85f);
    EXPECT_EQ(Named("LipCotton").Descendant("Whole")->Require<Image>().ShownAlpha(), 1);
  }
}

// After each pimple the hand takes the lips' syringe all the way down into its tray, which is back
// under it by then, and lets go of it only there.
TEST_F(Steps, TheLipsSyringeIsHeldUntilItIsInItsTray) {
  EnterLevel(3);
  Manager().ActiveLipInjection();
  TakeUpBarrel("LipInjection");
  CarryTo("LipInjection", "Phora1");
  RunFrames(3);
  Release();
  RunFrames(2);
  ASSERT_EQ(Named("LipInjection").tag, "NotMove");
  Grab("Plunger");
  for (int pull = 0; pull < 112; ++pull)
    MovePointer(PointerPosition() + Vec2{0, pull % 2 ? 4.f : -4.f});
  Release();
  Node& hand = Named("HoldingHand").ChildAt(0);
  Node& syringe = Named("LipInjection");
  RunFrames(2);
  ASSERT_TRUE(hand.IsActive());
  ASSERT_TRUE(RunUntil([&] { return !hand.IsActive(); }, 4));
  EXPECT_NEAR(syringe.LocalPosition().x, 0, 1);
  EXPECT_NEAR(syringe.LocalPosition().y, 50, 1);
  EXPECT_EQ(Named("TrayLook").Require<Image>().ShownAlpha(), 1);
}

// As a tool is done, its step sends it home into the tray, which is back under it at once, and the
// tray leaves with it: no tray is seen empty, and the used tool is gone when the next comes.
TEST_F(Steps, TheLipsCottonGoesHomeAndLeavesWithItsTray) {
  EnterLevel(3);
  TakeUp("LipCotton");
  Touch("LipCotton", "RedBlood", 20);
  Release();
  Node& cotton = Named("LipCotton");
  ASSERT_EQ(cotton.tag, "NotMove");
  RunSeconds(0.6f);
  EXPECT_EQ(cotton.LocalPosition(), Vec3(0, 0, 0));
  EXPECT_GT(cotton.LocalScale().x, 0.5f);
  EXPECT_EQ(Named("TrayLook").Require<Image>().ShownAlpha(), 1);
  RunSeconds(1.2f);
  EXPECT_TRUE(cotton.IsActive());
  EXPECT_LT(PixelOf(cotton).y, 0);  // below the screen, with its tray
  ASSERT_TRUE(RunUntil([] { return Named("LipTissue").IsActive(); }, 2));
  RunSeconds(0.6f);
  EXPECT_FALSE(cotton.IsActive());
}

TEST_F(Steps, LeavingALevelClearsWhatItsStepsShared) {
  HeadSurgeryGameManager::isCollide = true;
  HeadSurgeryGameManager::pimp3Comp = true;
  HeadSurgeryGameManager::earPhoraCount = 2;
  HeadSurgeryGameManager::nailNo = 4;
  EnterLevel(2);
  Tap(Named("Settings"));
  RunSeconds(1);
  Tap(Named("Home"));
  RunFrames(2);
  EXPECT_FALSE(HeadSurgeryGameManager::isCollide);
  EXPECT_FALSE(HeadSurgeryGameManager::pimp3Comp);
  EXPECT_EQ(HeadSurgeryGameManager::earPhoraCount, 0);
  EXPECT_EQ(HeadSurgeryGameManager::nailNo, 0);
}

}  // namespace
}  // namespace general_hospital
