#include "clinic_test.h"
#include "foot/shell/scenes/frame.h"
#include "foot/shell/view_veil.h"
#include "foot/surgeries/surgery1/blood_sucker_script.h"
#include "foot/surgeries/surgery1/shower_script.h"
#include "foot/surgeries/surgery2/potion.h"
#include "foot/surgeries/surgery3/bone_tools.h"
#include "foot/surgeries/surgery3/closing_tools.h"
#include "foot/surgeries/surgery4/toe_hop.h"
#include "foot/surgeries/surgery4/vein_tools.h"

namespace foot {
namespace {

class SurgeriesTest : public ClinicTest {
 protected:
  void Drop(Node& ingredient, Node& bowl) {
    Lift(ingredient);
    RunFrames(1);
    MovePointer(PointerPosition() + TriggerOf(bowl) - TriggerOf(ingredient));
    RunFrames(3);
    Release();
  }

  // Level 1's plier, handed over and let go with its jaws on the screw, ready to be tapped.
  void SetThePlierOnTheScrew() {
    Enter(kLevelScenes[0]);
    Named("Plier").SetActive(true);
    RunFrames(2);
    Grab("Plier");
    CarryTo("Plier", "Screw");
    RunFrames(3);
    Release();
  }

  // Level 3's two forceps set into the cut, after which they pull the wound open.
  void SetTheForcepsInTheCut() {
    Enter(kBoneSurgeryScene);
    Named("Forceps").SetActive(true);
    RunFrames(2);
    for (const char* forcep : {"Forcep1", "Forcep2"}) {
      RunSeconds(1.6f);
      Grab("Forceps");
      Aim(Named(forcep), Named("Cut"));
      RunFrames(3);
      Release();
    }
  }

  // Level 4's toe, carried from wherever it lies to its place on the foot and let go there.
  void OfferTheToeBack() {
    Grab("Finger");
    Aim(Named("Finger"), Named("Thumb"));
    RunFrames(3);
    Release();
  }
};

TEST_F(SurgeriesTest, TheCloseUpOpensOnlyOnceTheBloodSuckerHasHandedOver) {
  Enter(kLevelScenes[0]);
  // It waits, unseen, on the gash that it grows out of.
  const float waiting = Named("ZoomPanel").LocalPosition().y;
  Tap(Named("ZoomSpot"));
  RunSeconds(2);
  EXPECT_FALSE(Named("BlackImage").IsActive());
  EXPECT_NEAR(Named("ZoomPanel").LocalPosition().y, waiting, 1);
  EXPECT_EQ(Named("ZoomPanel").Require<CanvasGroup>().alpha, 0);
}

// Taps on the plier while it pulls start overlapping pulls; once the screw is out, none starts,
// the screw ends in the kidney dish, and the tube's turn comes once.
TEST_F(SurgeriesTest, ThePlierStopsPullingOnceTheScrewIsOut) {
  SetThePlierOnTheScrew();
  for (int tap = 0; tap < 40; ++tap) {
    Tap(Named("Plier"));
    RunSeconds(0.15f);
  }
  EXPECT_TRUE(Named("Tube").IsActive());
  EXPECT_FALSE(Named("Plier").IsActive());
  EXPECT_EQ(Named("Screw").Parent(), &Named("Plate"));
}

// Nothing sharp has left the foot until the screw is out: through the pulls and the hand-over that
// follows them the boy winces or stays worried, and never looks relieved.
TEST_F(SurgeriesTest, TheBoyIsNeverRelievedWhileTheScrewIsIn) {
  SetThePlierOnTheScrew();
  const kit::PatientFace& face = *Find<kit::PatientFace>();
  for (int tap = 0; tap < 40; ++tap) {
    Tap(Named("Plier"));
    RunSeconds(0.15f);
    ASSERT_NE(face.ShownMood(), kit::Mood::Calm) << "tap " << tap;
    ASSERT_NE(face.ShownMood(), kit::Mood::Happy) << "tap " << tap;
  }
  ASSERT_TRUE(Named("Tube").IsActive());
}

// Forceps let go away from the cut spring back in a tenth of a second; the other tools take a
// quarter.
TEST_F(SurgeriesTest, ForcepsLetGoAwayFromTheCutAreHomeInATenthOfASecond) {
  Enter(kBoneSurgeryScene);
  Named("Forceps").SetActive(true);
  RunFrames(2);
  Node& forceps = Named("Forceps");
  const Vec3 home = forceps.LocalPosition();
  Grab("Forceps");
  MovePointer(PointerPosition() + Vec2{300, 200});
  RunFrames(2);
  Release();
  RunSeconds(0.05f);
  EXPECT_GT(glm::length(glm::vec3(forceps.LocalPosition()) - glm::vec3(home)), 20) << "half way";
  RunSeconds(0.07f);
  EXPECT_LT(glm::length(glm::vec3(forceps.LocalPosition()) - glm::vec3(home)), 0.5f);
}

// A tool taken up again rings what is left to do, not what it has done.
TEST_F(SurgeriesTest, ATakenUpToolRingsOnlyTheTargetsLeft) {
  Enter(kLevelScenes[0]);
  Named("Shower").SetActive(true);
  RunFrames(2);
  const Hints& rings = Named("Shower").Require<ShowerScript>().hints;
  Grab("Shower");
  RunFrames(1);
  EXPECT_TRUE(rings[0]->IsActive() && rings[1]->IsActive());
  CarryTo("Shower", "Mud1");
  RunSeconds(3);
  Release();
  RunSeconds(2);
  ASSERT_FALSE(Named("Mud1").Require<Collider>().IsEnabled());

  Grab("Shower");
  RunFrames(1);
  EXPECT_FALSE(rings[0]->IsActive());
  EXPECT_TRUE(rings[1]->IsActive());
}

// A quick hand that slides on from the first mud patch to the second as the first is washed away
// washes the second too, from its first touch to the end.
TEST_F(SurgeriesTest, TheShowerWashesAPatchReachedRightAfterTheLastOne) {
  Enter(kLevelScenes[0]);
  Named("Shower").SetActive(true);
  RunFrames(2);
  Grab("Shower");
  CarryTo("Shower", "Mud1");
  for (int frame = 0; frame < 600 && Named("Mud1").Require<Collider>().IsEnabled(); ++frame)
    RunFrames(1);
  ASSERT_FALSE(Named("Mud1").Require<Collider>().IsEnabled());
  CarryTo("Shower", "Mud2");
  RunSeconds(3);
  EXPECT_FALSE(Named("Mud2").Require<Collider>().IsEnabled()) << "the water stopped on it";
  Release();
}

// Of a tool's rings only the first one showing is drawn, so a child sees one place to go; the
// next is drawn once that one goes.
TEST_F(SurgeriesTest, OnlyOneRingIsDrawnAtATime) {
  Enter(kLevelScenes[0]);
  Named("Shower").SetActive(true);
  RunFrames(2);
  const Hints& rings = Named("Shower").Require<ShowerScript>().hints;
  const auto drawn = [](const Ref<Node>& ring) { return ring->ChildAt(0).image().color.a > 0; };
  Grab("Shower");
  RunFrames(2);
  ASSERT_TRUE(rings[0]->IsActive() && rings[1]->IsActive());
  EXPECT_TRUE(drawn(rings[0]));
  EXPECT_FALSE(drawn(rings[1]));
  CarryTo("Shower", "Mud1");
  RunSeconds(3);
  Release();
  RunSeconds(2);
  Grab("Shower");
  RunFrames(2);
  EXPECT_TRUE(drawn(rings[1]));
}

// A finger kept down on the sucker until it has handed over still leaves the hint to tap the cut.
TEST_F(SurgeriesTest, TheTapHintStaysWhenTheFingerLiftsAfterTheSuckerHasHandedOver) {
  Enter(kLevelScenes[0]);
  Named("BloodSucker").SetActive(true);
  RunFrames(2);
  const Ref<Node> tapHint = Named("BloodSucker").Require<BloodSuckerScript>().hints.at(0);
  Grab("BloodSucker");
  CarryTo("BloodSucker", "Cut");
  RunSeconds(6);
  Release();
  RunFrames(2);
  EXPECT_TRUE(tapHint->IsActive());
}

// Quick hands can drop the three ingredients before the first one's colour comes; the potion is
// still made once, with the third's colour.
TEST_F(SurgeriesTest, OnlyTheThirdIngredientFinishesThePotion) {
  G2PotionBottle* bottle = nullptr;
  for (int attempt = 0; attempt < 20; ++attempt) {
    Enter(kLevelScenes[1]);
    bottle = &Named("PotionBottle").Require<G2PotionBottle>();
    bottle->node().SetActive(true);
    RunFrames(1);
    bottle->PanelAnimation();
    if (bottle->rand == 1) break;
  }
  ASSERT_EQ(bottle->rand, 1);
  RunSeconds(1.5f);
  Node& bowl = Named("Bowl");
  for (const char* ingredient : {"Coriander", "Lemon", "Rose"}) Drop(Named(ingredient), bowl);
  Image& inBottle = bottle->node().Descendant("Potion")->image();
  RunSeconds(1.9f);
  EXPECT_FALSE(inBottle.IsEnabled());
  RunSeconds(1);
  ASSERT_TRUE(inBottle.IsEnabled());
  EXPECT_EQ(inBottle.picture, Picture("foot/level2/bottle_potion_6"));
  RunSeconds(4);
  EXPECT_EQ(Named("Dropper").tag, kUntagged);
  EXPECT_FALSE(Named("PotionPanel").IsActive());
}

// The table goes away under the veil, and only then, with the room clear again, may the dropper be
// taken: no step begins on a dimmed screen.
TEST_F(SurgeriesTest, TheDropperIsFreeOnlyOnceTheTableHasGoneAndTheVeilHasCleared) {
  Enter(kLevelScenes[1]);
  auto& bottle = Named("PotionBottle").Require<G2PotionBottle>();
  bottle.node().SetActive(true);
  RunFrames(1);
  bottle.PanelAnimation();
  RunSeconds(1.5f);
  const auto& recipe = bottle.rand == 1 ? bottle.potion2ingredients : bottle.potion1ingredients;
  for (const Ref<Node>& ingredient : recipe) {
    Drop(*ingredient, Named("Bowl"));
    RunSeconds(4);  // the lavender's drip, the longest, is over
  }
  const Image& veil = *Find<ViewVeil>()->imgOfFade;
  const auto dims = [&] { return veil.IsEnabled() && veil.ShownAlpha() > 0.01f; };
  bool dimmed = false;
  for (int frame = 0; frame < 600 && Named("Dropper").tag != kUntagged; ++frame) {
    dimmed = dimmed || dims();
    RunFrames(1);
  }
  ASSERT_EQ(Named("Dropper").tag, kUntagged);
  EXPECT_TRUE(dimmed) << "the table went without the veil";
  EXPECT_FALSE(Named("PotionPanel").IsActive());
  EXPECT_FALSE(dims());
}

// The bones come through once, behind the scanner's beam as it sweeps up from the heel, and stay:
// the lit beam never passes over plain skin, nor runs far behind the bones. The next button fades
// them away before the operation loads.
TEST_F(SurgeriesTest, TheXrayComesOnceStaysAndFadesBeforeTheOperation) {
  Enter(kLevelScenes[2]);
  Grab("Scanner");
  CarryTo("Scanner", "Ankle");
  RunFrames(3);
  Release();
  const Image& bones = Named("Bones").image();
  Node& beam = Named("Beam");
  float most = 0, shown = 0;
  bool halfwayBehindTheBeam = false;
  for (int frame = 0; frame < 600; ++frame) {
    RunFrames(1);
    ASSERT_GE(bones.ShownAlpha(), most - 0.001f) << "the x-ray dimmed at frame " << frame;
    ASSERT_GE(bones.FillAmount(), shown) << "the x-ray went back at frame " << frame;
    most = std::max(most, bones.ShownAlpha());
    shown = bones.FillAmount();
    if (!beam.image().IsEnabled() || shown >= 1) continue;
    const float edge = bones.Area().min.y + shown * bones.Size().y;
    const float beamAt = bones.node().WorldToLocal(beam.LocalToWorld(Vec3{0, 0, 0})).y;
    ASSERT_GE(edge, beamAt - 20) << "the beam is over plain skin at frame " << frame;
    // Halfway up, the bones show up to about where the beam is, and not beyond.
    if (shown > 0.45f && shown < 0.55f) halfwayBehindTheBeam = edge - beamAt < 120;
  }
  EXPECT_GT(most, 0.99f);
  EXPECT_FLOAT_EQ(shown, 1);
  EXPECT_TRUE(halfwayBehindTheBeam);

  Tap(Named("Next"));
  RunSeconds(0.65f);
  ASSERT_EQ(CurrentSceneName(), kLevelScenes[2]);
  EXPECT_LT(bones.ShownAlpha(), 0.05f);
  RunSeconds(0.5f);
  EXPECT_EQ(CurrentSceneName(), kBoneSurgeryScene);
}

// Once its dish is up, a glow lifts level 4's toe off the foot and it floats into the dish at the
// size it has on the foot; once it is away, a plaster forms on the foot's clean end. It may be put
// back only once it has rested in the dish, and it is carried at its size on the foot.
TEST_F(SurgeriesTest, TheToeMayBeTakenOnlyOnceItHasRestedInItsDish) {
  Enter(kLevelScenes[3]);
  Named("FingerDish").SetActive(true);
  RunFrames(2);
  Node& toe = Named("Finger");
  EXPECT_FALSE(toe.image().IsEnabled()) << "still on the foot";
  EXPECT_FALSE(Named("EndPlaster").IsActive());
  OfferTheToeBack();
  EXPECT_TRUE(Named("Thumb").Require<Collider>().IsEnabled()) << "not put back while it hops";

  const float onTheFoot = Across(Named("Foot"));
  RunSeconds(0.8f);
  EXPECT_EQ(Named("Foot").image().picture, Picture("foot/level4/foot_toe_out"));
  EXPECT_TRUE(Named("HoppingToe").IsActive());
  EXPECT_TRUE(Named("ToeGlow").IsActive()) << "the glow lifts it";
  EXPECT_FALSE(Named("EndPlaster").IsActive()) << "not while the toe is on the end";
  EXPECT_NEAR(Across(Named("HoppingToe")) / onTheFoot, 1, 0.02f) << "lifted at its own size";
  RunSeconds(0.55f);
  EXPECT_TRUE(Named("EndPlaster").IsActive()) << "formed once the toe is away";
  ASSERT_TRUE(Named("HoppingToe").IsActive());
  EXPECT_NEAR(Across(Named("HoppingToe")) / onTheFoot, 1, 0.02f) << "it floats at its own size";
  RunSeconds(0.75f);
  EXPECT_FALSE(Named("HoppingToe").IsActive());
  EXPECT_TRUE(toe.image().IsEnabled());
  OfferTheToeBack();
  EXPECT_TRUE(Named("Thumb").Require<Collider>().IsEnabled()) << "not put back before its rest";

  RunSeconds(ToeHop::kRestSeconds + 0.5f);
  // Its place is ringed, and drawn, before it is taken: no ring unseen in the shut close-up
  // holds it back.
  Node& place = *toe.Require<G4FingerScript>().hints.at(0);
  EXPECT_TRUE(place.IsActive() && place.ChildAt(0).image().color.a > 0);
  const float inTheDish = Across(toe);
  Grab("Finger");
  RunSeconds(0.3f);
  EXPECT_NEAR(Across(toe) / onTheFoot, 90.f / 84, 0.03f) << "carried at its size on the foot";
  Release();
  RunSeconds(0.4f);
  EXPECT_NEAR(Across(toe), inTheDish, 0.01f) << "back to its size in the dish";
  OfferTheToeBack();
  EXPECT_FALSE(Named("Thumb").Require<Collider>().IsEnabled());
  EXPECT_EQ(Named("Foot").image().picture, Picture("foot/level4/foot_toe_back"));
}

// The plate's five holes are marked with rings once the screws' basin is up, not while the basin
// is empty or on its way; a child sees one ring at a time from the frame they come.
TEST_F(SurgeriesTest, TheHolesAreMarkedOneAtATimeOnceTheScrewsAreUp) {
  Enter(kBoneSurgeryScene);
  Named("BonePlate").SetActive(true);
  RunFrames(2);
  Grab("BonePlate");
  Aim(Named("BonePlate"), Named("Bone"));
  const Node& screws = Named("ScrewTool");
  const Node& tray = Named("Tray");
  bool marked = false;
  for (int frame = 0; frame < 300 && !marked; ++frame) {
    RunFrames(1);
    int drawn = 0;
    for (int hole = 1; hole <= 5; ++hole) {
      Node& ring = Named("Screw (" + std::to_string(hole) + ")").ChildAt(0);
      if (ring.IsActive() && ring.ChildAt(0).image().color.a > 0) ++drawn;
      marked = marked || ring.IsActive();
    }
    ASSERT_LE(drawn, 1) << "at frame " << frame;
    ASSERT_TRUE(!marked || (screws.IsActive() && tray.LocalPosition().y > kTrayPlace.y - 11))
        << "a hole marked with no screw at hand, at frame " << frame;
  }
  EXPECT_TRUE(marked) << "the holes were never marked";
}

// The glue tube, its work done, lands in the basin and is seen lying there before the basin goes.
TEST_F(SurgeriesTest, TheGlueTubeLandsInTheBasinBeforeItGoes) {
  Enter(kBoneSurgeryScene);
  Named("Tube").SetActive(true);
  RunFrames(2);
  Grab("Tube");
  CarryTo("Tube", "Crack");
  RunFrames(3);
  Release();
  const auto& tube = *Find<G3TubeScript>();
  const Node& tray = Named("Tray");
  int restingFrames = 0;
  for (int frame = 0; frame < 600 && tray.LocalPosition().y > kTrayPlace.y - 1; ++frame) {
    RunFrames(1);
    const bool home = tube.node().Parent() == &tray &&
                      glm::length(glm::vec3(tube.node().LocalPosition() - tube.FinalPos)) < 1;
    restingFrames = home ? restingFrames + 1 : 0;
  }
  ASSERT_LT(tray.LocalPosition().y, kTrayPlace.y - 1) << "the basin never went";
  EXPECT_GE(restingFrames, 6) << "the basin went before the tube was seen home in it";
}

// Put back, the toe sheds the end's plaster, which peels off the join and floats away up off the
// toe, fading, never across the sole; the empty dish sinks into the basin before the magnifier
// comes up.
TEST_F(SurgeriesTest, TheToePutBackShedsItsPlastersAndTheEmptyDishSinksAway) {
  Enter(kLevelScenes[3]);
  Named("FingerDish").SetActive(true);
  RunSeconds(2.1f + ToeHop::kRestSeconds);
  Node& toe = Named("Finger");
  ASSERT_TRUE(toe.image().IsEnabled()) << "the toe lies in its dish";
  OfferTheToeBack();
  ASSERT_EQ(Named("Foot").image().picture, Picture("foot/level4/foot_toe_back"));
  Node& plasters = Named("PlastersOff");
  EXPECT_TRUE(plasters.IsActive()) << "they come off the join";
  EXPECT_FALSE(Named("EndPlaster").IsActive()) << "the end's plaster is one of them";
  const Vec3 onTheJoin = plasters.Position();
  RunSeconds(0.5f);
  EXPECT_GT(plasters.Position().y, onTheJoin.y) << "up off the toe, never across the sole";
  EXPECT_LT(plasters.image().ShownAlpha(), 1.f) << "fading";
  RunSeconds(0.4f);
  EXPECT_FALSE(plasters.IsActive());
  RunSeconds(0.45f);
  EXPECT_FALSE(Named("Magnifier").IsActive());
  EXPECT_LT(Named("Tray").LocalPosition().y, kTrayPlace.y - 300) << "the dish has sunk";
  EXPECT_EQ(Find<kit::PatientFace>()->ShownMood(), kit::Mood::Worried)
      << "worried, as the toe is, until its join is sewn";
}

// The patient dozes off as the x-ray's next button is pressed, and is asleep as the operation
// opens, before the basin brings the knife; he sleeps through it: his "z"s never show over open
// eyes, and the knife's cut makes him wince no more than the tools between it do.
TEST_F(SurgeriesTest, ThePatientSleepsThroughTheOperation) {
  Enter(kLevelScenes[2]);
  Node& next = Named("Next");
  next.SetLocalScale({1, 1, 1});
  const kit::PatientFace* face = Find<kit::PatientFace>();
  Tap(next);
  RunFrames(2);
  EXPECT_NE(face->ShownMood(), kit::Mood::Asleep) << "asleep before he has dozed off";
  // Asleep 0.65 s after the press, and the x-ray leaves at 0.7 s.
  RunSeconds(0.64f);
  ASSERT_NE(CurrentSceneName(), kBoneSurgeryScene) << "the x-ray left before he slept";
  EXPECT_EQ(face->ShownMood(), kit::Mood::Asleep) << "awake as the x-ray leaves";
  RunSeconds(0.6f);
  ASSERT_EQ(CurrentSceneName(), kBoneSurgeryScene);
  face = Find<kit::PatientFace>();
  const Node& letters = Named("Sleeping");
  for (int frame = 0; frame < 150; ++frame) {
    const bool asleep = face->ShownMood() == kit::Mood::Asleep;
    ASSERT_TRUE(asleep || !letters.IsActive()) << "z's over open eyes at frame " << frame;
    ASSERT_TRUE(asleep || Named("Tray").LocalPosition().y < kTrayPlace.y - 100)
        << "the basin came while he was awake, at frame " << frame;
    RunFrames(1);
  }
  EXPECT_EQ(face->ShownMood(), kit::Mood::Asleep);
  Grab("Knife");
  Aim(Named("Knife"), Named("GuideLine"));
  RunFrames(3);
  Release();
  RunSeconds(0.5f);
  EXPECT_EQ(face->ShownMood(), kit::Mood::Asleep);
}

// What lies in level 3's wound shows only once the forceps hold it wide open, so that the bone is
// never seen past the edge of the hole as it widens; their hooks keep to its rims all the while.
TEST_F(SurgeriesTest, TheBoneShowsOnlyOnceTheWoundIsWideOpen) {
  SetTheForcepsInTheCut();
  const Image& wound = Named("ForMask").image();
  const CanvasGroup& inside = Named("Inside").Require<CanvasGroup>();
  const Node& hook = Named("Forcep2");
  bool shown = false;
  for (int frame = 0; frame < 240 && !shown; ++frame) {
    RunFrames(1);
    const float open = wound.Size().x / kWoundOpen.x;
    ASSERT_TRUE(open >= 1 || inside.alpha == 0) << "seen in a wound " << open << " open";
    ASSERT_NEAR(hook.LocalPosition().x, Lerp(kForcep2Closed.x, kForcep2Open.x, open), 12)
        << "off the rim at frame " << frame;
    shown = inside.alpha > 0.99f;
  }
  EXPECT_TRUE(shown);
}

// After the last screw the wound closes over the mended bone: what lies in it never fades, and the
// hole narrows with the wound, so that the skin covers it. Then the forceps lie
// in the basin side by side, the same way round, neither across the other.
TEST_F(SurgeriesTest, TheWoundClosesOverTheMendedBone) {
  SetTheForcepsInTheCut();
  RunSeconds(3);
  Node& inside = Named("Inside");
  ASSERT_GT(inside.Require<CanvasGroup>().alpha, 0.99f);
  Named("Drill").SetActive(true);
  Find<G3DrillScript>()->count = 1;
  RunFrames(2);
  Grab("Drill");
  CarryTo("Drill", "Screw (5)");
  RunFrames(3);
  Release();
  const Image& wound = Named("OpenBody").image();
  const RectMask& hole = Named("ForMask").Require<RectMask>();
  bool closing = false;
  for (int frame = 0; frame < 900 && !(closing && wound.Size().x == 0); ++frame) {
    RunFrames(1);
    closing = closing || wound.Size().x < kWoundOpen.x;
    ASSERT_GT(inside.Require<CanvasGroup>().alpha, 0.99f) << "faded at frame " << frame;
    ASSERT_LE(hole.area.Size().x, wound.Size().x + 5.01f) << "wider than the wound at " << frame;
  }
  ASSERT_EQ(wound.Size().x, 0) << "the wound never closed";
  EXPECT_EQ(hole.area.Size().x, 0);
  RunSeconds(1);
  const Node& first = Named("Forcep1");
  const Node& second = Named("Forcep2");
  const auto turn = [](const Node& forcep) {
    const Vec3 along = forcep.LocalToWorld(Vec3{1, 0, 0}) - forcep.LocalToWorld(Vec3{0, 0, 0});
    return glm::degrees(std::atan2(along.y, along.x));
  };
  EXPECT_NEAR(turn(first), turn(second), 1) << "the forceps lie crossed";
  const glm::vec3 apart =
      glm::vec3(second.LocalToWorld(Vec3{0, 0, 0})) - glm::vec3(first.LocalToWorld(Vec3{0, 0, 0}));
  EXPECT_LT(std::abs(apart.x), std::abs(apart.y)) << "not side by side";
}

// Laughing, the patient's portrait stays until the popup's panel comes, and only then fades.
TEST_F(SurgeriesTest, ThePortraitStaysUntilThePopupsPanelComes) {
  Enter(kLevelScenes[3]);
  Node& portrait = *Find<kit::PatientFace>()->node().Parent()->Parent();
  Find<LastPopup>()->LastPopUpScaleUp();
  RunSeconds(1);
  const CanvasGroup* look = portrait.Get<CanvasGroup>();
  EXPECT_TRUE(!look || look->alpha == 1) << "gone before the panel";
  EXPECT_EQ(Find<kit::PatientFace>()->ShownMood(), kit::Mood::Happy);
  RunSeconds(0.6f);
  ASSERT_TRUE(portrait.Get<CanvasGroup>());
  EXPECT_EQ(portrait.Get<CanvasGroup>()->alpha, 0) << "beside the panel";
}

// The patient smiles as soon as the spray's plaster is on, before the popup is on its way.
TEST_F(SurgeriesTest, ThePatientSmilesOnceTheSprayHasLaidThePlaster) {
  Enter(kLevelScenes[3]);
  Named("Spray").SetActive(true);
  RunFrames(2);
  const kit::PatientFace& face = *Find<kit::PatientFace>();
  Grab("Spray");
  Aim(Named("Spray"), Named("FootSpot"));
  RunFrames(3);
  Release();
  RunSeconds(1.5f);
  EXPECT_NE(face.ShownMood(), kit::Mood::Happy) << "the plaster is not on yet";
  RunSeconds(1.3f);
  EXPECT_EQ(face.ShownMood(), kit::Mood::Happy);
  EXPECT_FALSE(Find<LastPopup>()->IsComing());
}

// The magnifier that touches the end of the toe's join goes on over the join, still shown, and the
// close-up grows from there only once it is there.
TEST_F(SurgeriesTest, TheMagnifierSettlesOnTheJoinBeforeTheCloseUpOpens) {
  Enter(kLevelScenes[3]);
  Named("Magnifier").SetActive(true);
  RunFrames(2);
  Node& glass = Named("Magnifier");
  Node& join = Named("ToeCut");
  Grab("Magnifier");
  const float reach = (glass.Require<Collider>().ScreenBounds().Size().x +
                       join.Require<Collider>().ScreenBounds().Size().x) /
                      2;
  Aim(glass, join, {reach * 0.9f, 0});
  RunFrames(3);
  ASSERT_EQ(glass.tag, "NotMove") << "the join is touched";
  Release();
  RunSeconds(0.1f);
  EXPECT_TRUE(glass.ChildAt(0).image().IsEnabled());
  EXPECT_EQ(Named("ZoomPanel").LocalScale().x, 0) << "not yet over the join";
  RunSeconds(0.12f);
  EXPECT_NEAR(TriggerOf(glass).x, TriggerOf(join).x, 3);
  RunSeconds(0.3f);
  EXPECT_GT(Named("ZoomPanel").LocalScale().x, 0.5f);
  EXPECT_FALSE(glass.ChildAt(0).image().IsEnabled());
}

// The magnifier's lens shows plain skin over the sole, and the crack only over the toe's join.
TEST_F(SurgeriesTest, TheMagnifierShowsTheCrackOnlyOverTheJoin) {
  Enter(kLevelScenes[3]);
  Named("Magnifier").SetActive(true);
  RunFrames(2);
  Node& crack = Named("CrackInLens");
  Grab("Magnifier");
  RunFrames(2);
  EXPECT_TRUE(!crack.IsActive() || crack.image().ShownAlpha() == 0) << "over the basin";
  Aim(Named("Magnifier"), Named("ToeCut"), {0, 300});
  RunFrames(2);
  EXPECT_TRUE(!crack.IsActive() || crack.image().ShownAlpha() == 0) << "over the sole";
  // Touching the join, it settles its lens over it.
  Aim(Named("Magnifier"), Named("ToeCut"));
  RunFrames(3);
  Release();
  RunSeconds(0.1f);
  EXPECT_TRUE(crack.IsActive());
  EXPECT_GT(crack.image().ShownAlpha(), 0.9f) << "over the join";
}

// Level 4's close-up, opened, with the muscle clipper's turn come.
class VeinTest : public SurgeriesTest {
 protected:
  void SetUp() override {
    Enter(kLevelScenes[3]);
    Named("ZoomPanel").SetLocalScale({1, 1, 1});
    Named("MuscleClipper").SetActive(true);
    RunFrames(2);
  }
  void CarryClipperTo(std::string_view target) {
    Aim(Named("MuscleClipper").ChildAt(0), Named(target));
    RunFrames(3);
  }
  static bool Locked() { return Named("MuscleClipper").tag == "NotMove"; }
};

TEST_F(VeinTest, AnEmptyClipperLetGoOrBroughtBackToAJoinedVeinDoesNothing) {
  Grab("MuscleClipper");
  Release();  // empty-handed: no vein's target to switch off
  RunSeconds(0.5f);

  Grab("MuscleClipper");
  CarryClipperTo("CellDown (1)");
  ASSERT_FALSE(Named("CellDown (1)").Require<Collider>().IsEnabled());
  CarryClipperTo("CellTop (1)");
  ASSERT_TRUE(Locked());
  Release();
  RunSeconds(3);
  ASSERT_TRUE(Named("Laser").IsActive());
  EXPECT_TRUE(Named("CellTop (1)").Require<Collider>().IsEnabled());

  // The clipper's next turn, before vein 1 is sealed: its old vein number must not join again.
  Named("MuscleClipper").SetActive(true);
  Named("MuscleClipper").tag = kUntagged;
  RunFrames(2);
  Grab("MuscleClipper");
  CarryClipperTo("CellTop (1)");
  RunSeconds(0.5f);
  EXPECT_FALSE(Locked());
  Release();
}

TEST_F(VeinTest, AJoinedVeinLosesItsOpenEndAndALaserPassStitchesIt) {
  Grab("MuscleClipper");
  CarryClipperTo("CellDown (1)");
  CarryClipperTo("CellTop (1)");
  Release();
  RunSeconds(3);
  Node& seal = *Named("CellTop (1)").Descendant("Seal");
  EXPECT_FALSE(seal.IsActive()) << "joined, not yet sealed";
  // The pulled end runs on into the joined vein, without the open mouth it had; the others keep
  // theirs.
  EXPECT_EQ(Named("CellDown (1)").image().picture, Picture("foot/level4/vein_end_joined"));
  EXPECT_EQ(Named("CellDown (2)").image().picture, Picture("foot/level4/vein_end"));

  Grab("Laser");
  Aim(Named("Laser"), Named("CellTop (1)"));
  RunSeconds(0.5f);
  EXPECT_TRUE(Named("Weld").IsActive()) << "its beam on the join while it burns";
  EXPECT_TRUE(seal.IsActive() && seal.image().color.a < 1) << "the weld builds up as it burns";
  RunSeconds(3.5f);
  Release();
  EXPECT_FALSE(Named("CellTop (1)").Require<Collider>().IsEnabled());
  EXPECT_TRUE(seal.IsActive());
  EXPECT_FALSE(Named("CellTop (2)").Descendant("Seal")->IsActive());
  EXPECT_FALSE(Named("Weld").IsActive());
}

// The patient watches the close-up from over its shade, brave while the toe is open: at a join he
// smiles for a moment, hearts rising from his frame, and is worried again after.
TEST_F(VeinTest, ThePatientWatchesOverTheShadeAndSmilesForAMomentAtAJoin) {
  Node& portrait = *Find<kit::PatientFace>()->node().Parent()->Parent();
  EXPECT_GT(portrait.SiblingIndex(), Named("ZoomBg").SiblingIndex());
  EXPECT_LT(portrait.SiblingIndex(), Named("ZoomPanel").SiblingIndex());
  const kit::PatientFace& face = *Find<kit::PatientFace>();
  Grab("MuscleClipper");
  CarryClipperTo("CellDown (1)");
  EXPECT_EQ(face.ShownMood(), kit::Mood::Worried) << "taking an end up is no help yet";
  CarryClipperTo("CellTop (1)");
  Release();
  RunSeconds(0.2f);
  EXPECT_EQ(face.ShownMood(), kit::Mood::Calm);
  EXPECT_TRUE(Named("Cheers").Require<Particles>().IsPlaying());
  RunSeconds(1.5f);
  EXPECT_NE(face.ShownMood(), kit::Mood::Calm) << "no smile while the toe is still open";
}

// The clipper brings the end it holds onto the other end's mouth, still stretched in its tips, and
// only there the vein shows whole: no frame shows the end let go.
TEST_F(VeinTest, TheHeldEndStaysInTheTipsUntilItSnapsOntoItsOtherEnd) {
  Grab("MuscleClipper");
  CarryClipperTo("CellDown (1)");
  CarryClipperTo("CellTop (1)");
  ASSERT_TRUE(Locked());
  Release();
  Node& vein = Named("Vein1");
  int frames = 0;
  for (; frames < 60 && vein.LocalScale().x == 0; ++frames) {
    EXPECT_TRUE(Named("HeldVein").image().IsEnabled()) << "let go at frame " << frames;
    RunFrames(1);
  }
  EXPECT_GT(frames, 1) << "brought onto the end first";
  EXPECT_GT(vein.LocalScale().x, 0.9f) << "whole at once";
  EXPECT_NEAR(TriggerOf(Named("MuscleClipper").ChildAt(0)).x, TriggerOf("CellTop (1)").x, 3)
      << "its tips on the end";
}

// After the last weld the close-up shrinks back into the magnifier over the join, which goes home
// into the basin beside the laser before the basin takes both away and brings the spray.
TEST_F(VeinTest, TheCloseUpClosesIntoTheMagnifierWhichGoesHomeBeforeTheSpray) {
  Named("ZoomBg").SetActive(true);
  Named("MuscleClipper").SetActive(false);
  Node& laser = Named("Laser");
  laser.SetActive(true);
  laser.Require<G4LaserScript>().count = 0;  // the fifth vein
  Named("CellTop (1)").Require<Collider>().SetEnabled(true);
  RunFrames(2);
  Grab("Laser");
  Aim(laser, Named("CellTop (1)"));
  // The weld builds up while it burns, and is done once the join takes no more.
  Collider& join = Named("CellTop (1)").Require<Collider>();
  for (int frame = 0; frame < 300 && join.IsEnabled(); ++frame) RunFrames(1);
  ASSERT_FALSE(join.IsEnabled());
  ASSERT_TRUE(Named("CellTop (1)").Descendant("Seal")->IsActive());
  Release();

  Node& glass = Named("Magnifier");
  Node& tray = Named("Tray");
  RunSeconds(0.85f);
  ASSERT_TRUE(glass.IsActive()) << "seen again as the close-up shrinks into it";
  EXPECT_TRUE(glass.ChildAt(0).IsActive() && glass.ChildAt(0).image().IsEnabled());
  EXPECT_NEAR(TriggerOf(glass).x, TriggerOf("ToeCut").x, 3);
  EXPECT_EQ(laser.Parent(), &tray) << "the laser waits in the basin";
  EXPECT_NEAR(tray.LocalPosition().y, kTrayPlace.y, 1);
  RunSeconds(0.15f);
  EXPECT_FALSE(Named("ZoomPanel").IsActive());

  RunSeconds(0.65f);
  EXPECT_EQ(glass.Parent(), &tray) << "home in the basin";
  EXPECT_TRUE(glass.image().IsEnabled()) << "in its own look";
  EXPECT_NEAR(tray.LocalPosition().y, kTrayPlace.y, 1);
  EXPECT_FALSE(Named("Spray").IsActive());
  RunSeconds(1);
  EXPECT_FALSE(glass.IsActive());
  EXPECT_FALSE(laser.IsActive()) << "not back with the spray";
  EXPECT_TRUE(Named("Spray").IsActive());
}

}  // namespace
}  // namespace foot
