#include "general_hospital/lip/lip_steps.h"
#include "hospital_test.h"

namespace general_hospital {
namespace {

class Steps : public HospitalTest {
 protected:
  // By the barrel, above the plunger.
  void TakeUpBarrel() {
    ASSERT_TRUE(RunUntil([] { return Named("EarInjection").IsActive(); }, 10));
    RunSeconds(1);
    Press(PixelOf(Named("EarInjection")) + Vec2{0, 60});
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
