#include "general_hospital/lip/lip_steps.h"
#include "hospital_test.h"
#include "shell/drag_tool.h"

namespace general_hospital {
namespace {

class Steps : public HospitalTest {
 protected:
  static std::vector<const Image*> DescendantImages(const Node& node) {
    std::vector<const Image*> images;
    if (const Image* image = node.Get<Image>()) images.push_back(image);
    for (int i = 0; i < node.ChildCount(); ++i) {
      for (const Image* image : DescendantImages(node.ChildAt(i))) images.push_back(image);
    }
    return images;
  }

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

// A drained syringe is seen to empty before it goes home: tipped nozzle-down over the cup beside
// its tray, its plunger going home as its fill goes down and its squirt runs into the cup, and
// upright and empty once it is free, with what it drew left in the cup.
TEST_F(Steps, TheSyringeEmptiesIntoItsCupBeforeItGoesHome) {
  EnterLevel(8);
  Node& syringe = Named("EarInjection");
  Node& fill = *syringe.Descendant("Dirt");
  const Node& squirt = *syringe.Descendant("Squirt");
  const Node& pool = *Named("PusCup").Descendant("Pool");
  EXPECT_TRUE(Named("PusCup").image().IsEnabled());
  EXPECT_FALSE(pool.Get<Image>()->IsEnabled());
  TakeUpBarrel();
  CarryTo("EarInjection", "InjectionInjury2");
  RunFrames(3);
  Release();
  RunFrames(2);
  Grab("Plunger");
  for (int pull = 0; pull < 112 && fill.LocalScale().y < 1; ++pull)
    MovePointer(PointerPosition() + Vec2{0, pull % 2 ? 4.f : -4.f});
  Release();
  ASSERT_TRUE(RunUntil([&] { return squirt.Get<Image>()->IsEnabled(); }, 2));
  RunSeconds(0.3f);
  EXPECT_NEAR(syringe.LocalRotation().z, 135, 1);
  EXPECT_GT(fill.LocalScale().y, 0.1f);
  EXPECT_LT(fill.LocalScale().y, 0.9f);
  ASSERT_TRUE(RunUntil([&] { return syringe.tag == kUntagged; }, 2));
  EXPECT_FALSE(squirt.Get<Image>()->IsEnabled());
  EXPECT_EQ(fill.LocalScale().y, 0);
  EXPECT_TRUE(pool.Get<Image>()->IsEnabled());
  EXPECT_GT(pool.LocalScale().x, 0.5f);
  RunSeconds(0.5f);
  EXPECT_NEAR(syringe.LocalRotation().z, 0, 0.5f);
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

// After its third drop the dropper is carried home into its tray, which shows under it as it
// gets there, and leaves with it: it never vanishes over her eye.
TEST_F(Steps, TheEyesDropperGoesHomeAfterItsLastDrop) {
  EnterLevel(2);
  Manager().ActiveDropper();
  TakeUp("Dropper");
  CarryTo("Dropper", "Eye");
  RunFrames(3);
  Release();
  ASSERT_TRUE(RunUntil([] { return Named("PressHint").IsActive(); }, 3));
  Node& dropper = Named("Dropper");
  for (int drop = 0; drop < 3; ++drop) {
    Tap(dropper);
    RunSeconds(drop < 2 ? 1.1f : 0.6f);
  }
  // On its way home, a little over half a second long, so that it is soon off her smiling face.
  const Node& hand = Named("HoldingHand").ChildAt(0);
  for (int frame = 0; frame < 25; ++frame) {
    RunFrames(1);
    ASSERT_GT(dropper.LocalScale().x, 0.3f);
    EXPECT_TRUE(hand.IsActive());  // it is carried all the way
  }
  RunSeconds(0.3f);
  EXPECT_NEAR(dropper.LocalPosition().y, 47, 1);
  EXPECT_EQ(Named("TrayLook").Require<Image>().ShownAlpha(), 1);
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

// At each hand-over of the lips the used tool's tray fades in only as the tool gets there, and
// as it leaves, a tray with the next tool comes up: a tray is never long away, nor seen empty.
TEST_F(Steps, TheLipsNextTrayComesUpAsTheLastGoes) {
  EnterLevel(3);
  TakeUp("LipCotton");
  Touch("LipCotton", "RedBlood", 20);
  Release();
  ASSERT_EQ(Named("LipCotton").tag, "NotMove");
  RunFrames(2);
  const Image& trayLook = Named("TrayLook").Require<Image>();
  EXPECT_EQ(trayLook.ShownAlpha(), 1);  // its tile waits, empty, while the cotton is up on her lip
  Node& tray = Named("Tray");
  Node& next = Named("NextTray");
  Node& tissue = Named("LipTissue");
  Node& cotton = Named("LipCotton");
  // Some of the tray's picture, or of the tool's, is above the screen's lower edge.
  const float trayTop = trayLook.Area().max.y;
  const auto inView = [&](const Node& node) {
    return node.IsActive() && PixelOf(node).y + trayTop > 0;
  };
  int away = 0, longestAway = 0;
  bool nextShown = false;
  for (int frame = 0; frame < 4 * 60 && !tissue.Get<shell::DragTool>()->IsHeld(); ++frame) {
    RunFrames(1);
    if (inView(next)) {
      nextShown = true;
      // It is the next tool's tray, with the tool in it.
      int pictures = 0;
      for (const Image* image : DescendantImages(next)) {
        pictures += image->picture == tissue.image().picture ? 1 : 0;
      }
      EXPECT_GT(pictures, 0);
    }
    const bool trayShown = inView(tray) && trayLook.ShownAlpha() > 0.5f;
    away = trayShown || inView(next) || inView(cotton) ? 0 : away + 1;
    longestAway = std::max(longestAway, away);
    if (tissue.IsActive() && std::abs(tray.LocalPosition().y + 520) < 1) break;
  }
  EXPECT_TRUE(nextShown);
  EXPECT_LT(longestAway, 6);
  RunFrames(1);
  EXPECT_FALSE(next.IsActive());  // the tray itself is back, with the tissue in it
  EXPECT_TRUE(tissue.IsActive());
}

// A last tool that its step uses up leaves what is left of it, given one, going from where it was
// used into its tile, so that the tray never leaves empty.
TEST_F(Steps, WhatIsLeftOfAUsedUpToolGoesIntoItsTile) {
  EnterLevel(5);
  Node& tray = Named("Tray");
  Node& left = tray.Sprite("LeftInTile", "general_hospital/plaster_backing").At(0, 20).Hidden();
  Manager().leftInTile = left;
  Manager().leftFrom = Named("Cut");
  RunFrames(2);
  Manager().TrayAnim(38);
  RunFrames(1);
  EXPECT_TRUE(left.IsActive());
  EXPECT_GT(left.LocalPosition().y, 500);  // from the cut, where the roll was used
  RunSeconds(0.7f);
  EXPECT_LT(std::hypot(left.LocalPosition().x, left.LocalPosition().y - 20), 1);
}

// A used tool given a point to pass goes home round what it would have crossed: halfway home it is
// there, and it ends in its slot all the same.
TEST_F(Steps, AUsedToolGoesHomeByThePointItIsGiven) {
  EnterLevel(8);
  Node& tissue = Named("TissueEar");
  tissue.SetActive(true);
  tissue.SetLocalPosition({-100, 500, 0});
  RunFrames(1);
  const Vec3 via{-320, 300, 0};
  Manager().HomeVia(tissue, via);
  Manager().ActiveEarNeedle();
  RunSeconds(0.3f);  // half its way home
  const Vec3 off = tissue.LocalPosition() - via;
  EXPECT_LT(std::hypot(off.x, off.y), 25);
  RunSeconds(0.4f);
  EXPECT_LT(std::hypot(tissue.LocalPosition().x, tissue.LocalPosition().y), 1);
}

// Where the steps leave their tools where they worked, the hand-over takes each home: it glides
// from there into its tile, which has waited in view, and leaves with it by the tray's slide.
TEST_F(Steps, AUsedToolGlidesHomeIntoItsWaitingTileAndLeavesWithIt) {
  EnterLevel(8);
  Node& tissue = Named("TissueEar");
  tissue.SetActive(true);
  tissue.SetLocalPosition({-100, 500, 0});
  tissue.SetLocalScale(Uniform(1));
  RunFrames(1);
  Manager().ActiveEarNeedle();
  tissue.SetLocalPosition({0, 20, 0});  // as its step parks it, at once
  RunFrames(6);
  const auto fromSlot = [&] {
    return std::hypot(tissue.LocalPosition().x, tissue.LocalPosition().y);
  };
  EXPECT_GT(fromSlot(), 300);  // still on its way from the ear
  RunSeconds(0.7f);
  EXPECT_LT(fromSlot(), 1);
  EXPECT_NEAR(tissue.LocalScale().x, 0.5f, 0.01f);
  EXPECT_EQ(Named("TrayLook").Require<Image>().ShownAlpha(), 1);
  RunSeconds(0.8f);
  EXPECT_TRUE(tissue.IsActive());
  EXPECT_LT(PixelOf(tissue).y, 0);  // below the screen, in its tray
}

// The eye's dish slides in at the first pick and stands on the cabinet from then on, holding what
// it is given, though its slide is played back at every piece laid.
TEST_F(Steps, TheEyesDishStaysOnTheCabinetWithWhatItHolds) {
  EnterLevel(2);
  Manager().ActiveTweezer();
  Node& dish = Named("SideTray");
  const Vec3 out = dish.LocalPosition();
  for (const auto& [piece, laid] : {std::pair{"pin", "OnTray3"}, std::pair{"dirt1", "OnTray1"}}) {
    SCOPED_TRACE(piece);
    TakeUp("Tweezer");
    CarryTo("Tweezer", piece);
    RunFrames(2);
    RunSeconds(0.5f);
    CarryTo("Tweezer", "SideTray");
    RunFrames(2);
    Release();
    RunSeconds(1);
    EXPECT_TRUE(Named(laid).IsActive());
    EXPECT_LT(dish.LocalPosition().x, out.x - 300);
  }
  EXPECT_TRUE(Named("OnTray3").IsActive());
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
