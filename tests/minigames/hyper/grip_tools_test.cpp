#include "minigames/hyper/grip_tools.h"
#include "minigames/hyper/keys.h"
#include "minigames/hyper/level_flow.h"
#include "minigames/hyper/move_me.h"
#include "minigames/hyper/scene_components.h"
#include "minigames/hyper/scenes.h"
#include "minigames/hyper/sorting_layer.h"
#include "support/clinic_scenes_test.h"

namespace hyper {
namespace {

// The tools that take hold of their target, played in the real scene by the finger.
class GripToolsTest : public ClinicScenesTest {
 protected:
  GripToolsTest() : ClinicScenesTest(AddScenes, "Outside") {}

  // Starts the level and hands over `skipped` tools, so that the next one is in play and ready.
  void PlayFrom(int index, int skipped) {
    settings::SetInt(kLevelIndexKey, index);
    Enter(kGameScene);
    Tap(Named("Start"));
    RunSeconds(3);
    for (int i = 0; i < skipped; ++i) {
      MoveMe::CallNextTool().Raise();
      RunSeconds(3);
    }
  }
  // Puts the finger where the tool, which stands above it, is on the target, and gives the contact
  // a frame or two.
  void Bring(std::string_view target) {
    const Vec2 above{0, 90};
    Press(PixelOf(Named(target)) - above + Vec2{0, 30});
    RunFrames(1);
    MovePointer(PixelOf(Named(target)) - above);
    RunFrames(2);
  }
  // Level 5's clippers, brought onto the long nail and flicked up, as a child cuts.
  Node& ClipTheLongNail() {
    PlayFrom(5, 0);
    Node& nail = Named("LongNail");
    Bring("Nail");
    Release();
    RunFrames(2);
    Press(PixelOf(*Named("Nail").Descendant("Look")));
    RunFrames(1);
    MovePointer(PointerPosition() + Vec2{0, -90});
    RunFrames(2);
    Release();
    return nail;
  }
};

// On the pimple the tweezers' picture is drawn over the swelling that it now sits on.
TEST_F(GripToolsTest, TheTweezersComeOnTopOfThePimple) {
  PlayFrom(2, 2);
  Node& look = *Named("Tweezer").Descendant("Look");
  EXPECT_EQ(SortingLayerOf(*FirstPictureIn(look)), kDefaultLayer);
  Bring("Swelling");
  Node& picture = *FirstPictureIn(*Named("Swelling").Descendant("Look"));
  EXPECT_EQ(SortingLayerOf(picture), kMovingLayer);
  EXPECT_EQ(picture.SiblingIndex(), picture.Parent()->ChildCount() - 1);
}

// Tweezers brought onto the pimple before they can work, and left there, take hold at the next
// press: the pimple pops without the finger having to leave the swelling first.
TEST_F(GripToolsTest, TweezersLeftOnThePimpleTooSoonStillSqueezeIt) {
  PlayFrom(2, 1);
  MoveMe::CallNextTool().Raise();
  RunSeconds(1.1f);
  ASSERT_TRUE(Named("Tweezer").IsActive());
  Bring("Swelling");
  Release();
  RunSeconds(1);
  Bring("Swelling");
  RunSeconds(3);
  EXPECT_FALSE(Named("Swelling").IsActive());
}

// The back jaw is drawn over the piece it grips, and goes back to its place once the picker is
// done.
TEST_F(GripToolsTest, ThePickersBackJawHoldsThePieceFromTheFront) {
  PlayFrom(3, 0);
  Node& back = *Named("GlassPicker").Descendant("Back");
  const int home = back.SiblingIndex();
  Bring("GlassPiece");
  EXPECT_EQ(SortingLayerOf(back), kMovingLayer);
  EXPECT_EQ(back.SiblingIndex(), back.Parent()->ChildCount() - 1);
  EXPECT_NE(back.Parent()->Descendant("GlassPiece"), nullptr);
  Release();
  Named("GlassPicker").Require<Picker>().TotalObjectCount = 1;
  Press(PixelOf(Named("GlassPicker")));
  MovePointer(PointerPosition() + Vec2{0, -120});
  RunSeconds(2);
  Release();
  EXPECT_EQ(SortingLayerOf(back), kDefaultLayer);
  EXPECT_EQ(back.SiblingIndex(), home);
}

// A fumbling finger that drags the tweezers straight from one piece onto the next, while the jaws
// are still on their way up from the last pull, grips it all the same: one more pull draws it out,
// and the tweezers do not stay stuck on a piece that can no longer come out.
TEST_F(GripToolsTest, APieceGrippedDuringThePullBeforeComesOut) {
  PlayFrom(3, 0);
  Picker& picker = Named("GlassPicker").Require<Picker>();
  const auto inWound = [] {
    std::vector<Node*> pieces;
    Node& wounds = *SceneRoot().Descendant("GlassWounds");
    for (int i = 0; i < wounds.ChildCount(); ++i) {
      Node* wound = &wounds.ChildAt(i);
      Node* piece = wound->Descendant("GlassPiece");
      if (piece && piece->Parent() == wound && piece->Require<Collider>().IsEnabled()) {
        pieces.push_back(piece);
      }
    }
    return pieces;
  };
  ASSERT_GE(inWound().size(), 2u);
  const int count = picker.TotalObjectCount;
  const auto pullOut = [&] {
    Press(PixelOf(Named("GlassPicker")));
    RunFrames(1);
    MovePointer(PointerPosition() + Vec2{0, -120});
    for (int frame = 0; frame < 60 && picker.Collition_Stayed; ++frame) RunFrames(1);
  };
  Node& first = *inWound()[0];
  Press(PixelOf(first) - Vec2{0, 60});
  RunFrames(1);
  MovePointer(PixelOf(first) - Vec2{0, 90});
  RunFrames(2);
  Release();
  RunFrames(2);
  pullOut();
  ASSERT_EQ(picker.TotalObjectCount, count - 1);
  // Still pressed, the finger takes the tweezers on to the next piece at once.
  Node& next = *inWound()[0];
  MovePointer(PixelOf(next) - Vec2{0, 90});
  RunFrames(2);
  Release();
  ASSERT_TRUE(picker.Collition_Stayed) << "the tweezers take hold of the next piece";
  RunSeconds(1);
  pullOut();
  RunSeconds(0.5f);
  Release();
  EXPECT_EQ(picker.TotalObjectCount, count - 2);
  // Still held, they may take hold of the next piece under them, but never of one that is out.
  if (picker.Collition_Stayed) {
    EXPECT_TRUE(picker._pickable->Require<Collider>().IsEnabled());
    EXPECT_NE(picker._pickable->Parent(), nullptr);
  }
}

// A child takes the magnet by its picture, as the hint hand does, and drags that onto a pin: it
// takes hold of the pin, and a pull from its picture draws the pin out.
TEST_F(GripToolsTest, TheMagnetIsWorkedByItsPicture) {
  PlayFrom(3, 1);
  Node& holder = Named("PinPicker");
  Picker& magnet = holder.Require<Picker>();
  const auto middleOfMagnet = [&] {
    const Vec2 middle = WorldAreaOf(*holder.Descendant("Front")).Centre();
    return Camera::Main()->WorldToScreen({middle.x, middle.y, holder.Position().z});
  };
  Node& pin = Named("PinPiece");
  Press(middleOfMagnet());
  RunFrames(1);
  MovePointer(PixelOf(pin));
  RunFrames(2);
  Release();
  ASSERT_TRUE(magnet.Collition_Stayed) << "the magnet takes hold of the pin under it";
  const int count = magnet.TotalObjectCount;
  for (int pull = 0; pull < 2 && magnet.Collition_Stayed; ++pull) {
    RunSeconds(0.5f);
    Press(middleOfMagnet());
    RunFrames(1);
    MovePointer(PointerPosition() + Vec2{0, 120});
    RunSeconds(0.5f);
    Release();
  }
  EXPECT_EQ(magnet.TotalObjectCount, count - 1);
}

// A tool finished before it could work, as a shower that washes off the last mud at once, leaves
// the next tool to wait its own delay: it cannot take hold of anything while it is still growing.
TEST_F(GripToolsTest, TheNextToolWaitsItsOwnDelay) {
  PlayFrom(4, 0);
  MoveMe::CallNextTool().Raise();
  Node& shower = Named("Shower");
  ASSERT_TRUE(RunUntil([&] { return shower.IsActive(); }, 3));
  RunFrames(2);
  MoveMe::CallNextTool().Raise();
  Node& trimmer = Named("Trimmer");
  ASSERT_TRUE(RunUntil([&] { return trimmer.IsActive(); }, 3));
  const LevelFlow& flow = *LevelFlow::Running();
  EXPECT_FALSE(flow.toolCanWork) << "the next tool comes unable to work";
  RunSeconds(0.3f);
  EXPECT_FALSE(flow.toolCanWork);
  RunSeconds(0.3f);
  EXPECT_TRUE(flow.toolCanWork);
}

// A clipped nail leaves the finger for the scene and flies off, so that it is not switched off
// with the finger.
TEST_F(GripToolsTest, AClippedNailLeavesTheFinger) {
  Node& nail = ClipTheLongNail();
  EXPECT_EQ(nail.Parent(), &SceneRoot());
  RunSeconds(1.5f);
  EXPECT_FALSE(Named("Nail").IsSwitchedOn());
  EXPECT_TRUE(nail.IsActive());
}

// Once in the dish the clipped nail is the dish's: when the dish goes, under the complete panel,
// the nail goes with it rather than lie on the bath mat by itself.
TEST_F(GripToolsTest, AClippedNailLandsInTheDishAndGoesWithIt) {
  Node& nail = ClipTheLongNail();
  RunSeconds(3);
  Node& dish = Named("Dish");
  ASSERT_TRUE(dish.IsActive());
  EXPECT_TRUE(nail.IsWithin(dish));
  dish.SetActive(false);
  EXPECT_FALSE(nail.IsActive());
}

// A slow stroke over the clippers only shakes the nail and ends that try; a new press on them, with
// the pointer still over them as a mouse leaves it, starts the next, and a flick then clips.
TEST_F(GripToolsTest, AFlickThatCameToNothingCanBeTriedAgain) {
  PlayFrom(5, 0);
  Bring("Nail");
  Release();
  RunFrames(2);
  const Vec2 on = PixelOf(*Named("Nail").Descendant("Look"));
  Press(on);
  RunFrames(1);
  for (int step = 1; step <= 6; ++step) {
    MovePointer(on + Vec2{0, -6.f * static_cast<float>(step)});
    RunFrames(1);
  }
  Release();
  RunFrames(2);
  ASSERT_TRUE(Named("Nail").IsSwitchedOn()) << "a slow stroke clips nothing";
  MovePointer(on);
  RunFrames(1);
  Press(on);
  RunFrames(1);
  MovePointer(on + Vec2{0, -90});
  RunFrames(2);
  Release();
  RunSeconds(1.5f);
  EXPECT_FALSE(Named("Nail").IsSwitchedOn());
}

}  // namespace
}  // namespace hyper
