// Behaviours that differ from the framework as it first stood, where it lost a dirt, a tool, the
// player's sound or the level. Each test says what changed.
#include "foot/tool_dirt/bone_tools.h"
#include "foot/tool_dirt/keys.h"
#include "foot/tool_dirt/rubbing_tools.h"
#include "foot/tool_dirt/scenes/scenes.h"
#include "foot/tool_dirt/scenes/sound.h"
#include "kit/kit.h"
#include "shell/scenes/fixtures.h"
#include "shell/sound/sound_controller.h"
#include "tool_test.h"

namespace foot::tool_dirt {
namespace {

class MendsTest : public ToolTest {
 protected:
  // Rubs until `dirt` is finished, then goes on rubbing it.
  template <class Tool>
  int CountsAfterFinishing() {
    auto& tool = AddTool<Tool>(3);
    tool.bar = canvas().Child("Bar").Add<ProgressBar>();
    Node& dirt = AddDirt({0, 0}, 0.05f);
    Start();
    Pick();
    for (int contact = 0; contact < 4; ++contact) {
      Touch(dirt);
      if (!controller().isBegin) Pick();  // it goes home after each dirt
    }
    return tool.dirtCount;
  }
};

// It was: the cracker and the soap left a finished dirt's collider on, so it counted again and the
// tool ended with dirt left on the leg.
TEST_F(MendsTest, ACrackerCountsAFinishedDirtOnce) {
  EXPECT_EQ(CountsAfterFinishing<CrackerToolScript>(), 1);
}
TEST_F(MendsTest, ASoapCountsAFinishedDirtOnce) {
  EXPECT_EQ(CountsAfterFinishing<SoapToolScript>(), 1);
}

// It was: the finish sparkle of a rubbing tool took the wide scale as it stood, sixty times its own
// size, and flashed the whole screen; later it was stretched upwards, and its stars read as jagged
// flashes. It plays at the dirt, at the scene's size, its stars round.
TEST_F(MendsTest, ARubbingToolsFinishSparklePlaysAtTheDirtAtTheScenesSize) {
  Node& holder = canvas().Child("FinishParticle");
  auto& finish = holder.Add<FinishParticleController>();
  finish.thisParticle = kit::SparkleBurst(holder);
  FinishParticleController::_finishParticle = finish;
  auto& tissue = AddTool<TissueToolScript>(1);
  Node& dirt = AddDirt({100, 0}, 0.05f);
  Start();
  const Vec3 own = finish.thisParticle->node().LocalScale();
  Pick();
  Touch(dirt);
  ASSERT_EQ(tissue.dirtCount, 1);
  const Vec3 played = finish.thisParticle->node().LocalScale();
  EXPECT_FLOAT_EQ(played.x, own.x);
  EXPECT_FLOAT_EQ(played.y, own.y);
  EXPECT_LT(Apart(finish.thisParticle->node().Position(), dirt.Position()), 0.01f);
}

// It was: the bar of a tool with more dirts than one went between them and came back from empty,
// or fell to the next dirt's share. It fills over all of them, and goes a moment after the last.
TEST_F(MendsTest, ARubbingBarFillsOverAllTheToolsDirtsAndGoesAfterTheLast) {
  auto& cotton = AddTool<CottonToolScript>(2);
  Node& shown = canvas().Child("Bar").Hidden();
  cotton.bar = shown.Add<ProgressBar>();
  Node& first = AddDirt({0, 0}, 0.1f);
  Node& second = AddDirt({0, -250}, 0.3f);
  Start();
  Pick();
  Touch(first);
  ASSERT_EQ(cotton.dirtCount, 1);
  EXPECT_NEAR(cotton.bar->fillValue, 0.5f, 0.01f);
  RunSeconds(1);
  EXPECT_TRUE(shown.IsActive()) << "between the two dirts";
  Touch(second);
  EXPECT_GT(cotton.bar->fillValue, 0.5f) << "the second dirt adds to the first";
  float was = cotton.bar->fillValue;
  for (int contact = 0; contact < 6 && second.Require<Collider>().IsEnabled(); ++contact) {
    Touch(second);
    EXPECT_GE(cotton.bar->fillValue, was) << "contact " << contact;
    was = cotton.bar->fillValue;
  }
  ASSERT_EQ(cotton.dirtCount, 2);
  EXPECT_FLOAT_EQ(cotton.bar->fillValue, 1);
  EXPECT_TRUE(shown.IsActive()) << "full a moment";
  RunSeconds(1);
  EXPECT_FALSE(shown.IsActive());
}

// It was: a tissue in mid-chain switched its slot off and handed over to nothing.
TEST_F(MendsTest, ATissueHandsOverBeforeItsSlotGoesOff) {
  AddTool<TissueToolScript>(1);
  Node& next = canvas().Child("Next").Hidden();
  tool().Require<NextToolScript>().nextTool = next;
  Node& dirt = AddDirt({0, 0}, 0.1f);
  Start();
  Pick();
  Touch(dirt);
  Release();
  RunSeconds(3);
  EXPECT_TRUE(next.IsActive());
  EXPECT_FALSE(tool().Parent()->IsSwitchedOn());
}

// The framework's texts disagree; here a tool on its way home across the leg rubs nothing.
TEST_F(MendsTest, AToolOnItsWayHomeRubsNothing) {
  AddTool<CrackerToolScript>(1);
  Node& dirt = AddDirt({-100, -200}, 0.05f);
  Start();
  Pick();
  MovePointer(PixelOf(dirt) + Vec2{200, 300});
  RunFrames(2);
  Release();
  RunSeconds(0.6f);
  EXPECT_TRUE(dirt.Require<Collider>().IsEnabled());
}

// It was: the plate counted whatever touched it, so tweezers that brushed it cut its count short,
// and a piece counted while still held. Now the tweezers deliver the piece they let go of.
TEST_F(MendsTest, ThePlateCountsEachDeliveredPieceOnceAndNoneThatIsStillHeld) {
  Node& dish = canvas().Child("Dish").Tagged("Dish").BoxTrigger({200, 100});
  auto& plate = dish.Add<HandPlateScript>();
  plate.tagtoCheck = "Chip";
  plate.totalDirtsToCollect = 2;
  AddTool<CottonToolScript>(9);
  Node& held = tool().Child("Chip").Tagged("Chip").BoxTrigger({40, 40});
  Node& other = canvas().Child("Chip").At(500, 0).Tagged("Chip").BoxTrigger({40, 40});
  Start();
  Pick();
  MovePointer(PixelOf(dish));
  RunFrames(3);
  EXPECT_EQ(plate.dirtCount, 0) << "held";
  plate.Deliver(held);
  plate.Deliver(held);
  EXPECT_EQ(plate.dirtCount, 1);
  plate.Deliver(other);
  EXPECT_EQ(plate.dirtCount, 2);
  RunSeconds(0.7f);
  EXPECT_TRUE(IsTweening(dish, TweenKind::Move)) << "full, it leaves";
}

// It was: tweezers holding a piece stayed wherever they were let go, even with their grip hanging
// off the bone's panel by the edge of the screen, where nothing could take them up again. Now they
// stay only with their grip on the panel; otherwise they go home, still holding the piece.
TEST_F(MendsTest, AToolHoldingAPieceStaysWhereItIsLetGoOnlyWithItsGripOnItsPanel) {
  AddTool<CottonToolScript>(9);
  Node& panel = canvas().Child("Panel");
  panel.Add<Image>(Color{}, Vec2{500, 700});
  Node& inHand = tool().Child("InHand").Hidden();
  controller().panel = panel;
  controller().hasMoveAbleSprite = true;
  controller().GO_movingSpriteObject = inHand;
  Start();
  const Vec3 home = tool().Position();
  // The grip is 150 pixels wide, round the finger; the panel's edge is 250 from its middle.
  const struct {
    float right;
    bool stays;
  } cases[] = {{0, true}, {160, true}, {200, false}, {320, false}};
  for (const auto& letGo : cases) {
    Pick();
    controller().isOnDirt = true;  // as gripping a piece makes it
    MovePointer(PixelOf(panel) + Vec2{letGo.right, 0});
    RunFrames(2);
    const Vec3 where = tool().Position();
    Release();
    RunSeconds(0.6f);
    EXPECT_NEAR(Apart(tool().Position(), letGo.stays ? where : home), 0, 0.01f) << letGo.right;
    EXPECT_TRUE(inHand.IsActive()) << letGo.right << ": it shows the piece it holds";
    controller().isOnDirt = false;
    controller().MoveBack();
    RunSeconds(0.6f);
  }
}

// It was: bone tweezers carried home with a chip showed it only the first time; let go off the
// dish again, they lay in their tray look with the chip hidden in their jaws, so that the chip was
// gone from the bone and never came to the dish. Now each return home shows the chip they hold.
TEST_F(MendsTest, BoneTweezersShowTheChipTheyHoldAtEveryReturnHome) {
  Node& panel = canvas().Child("Panel");
  panel.Add<Image>(Color{}, Vec2{500, 700});
  Node& slot = canvas().Child("Slot").At(-200, -400);
  Node& tool = slot.Sprite("Tweezers", "foot/tool_dirt/bone_tweezer_pair");
  tool.BoxTrigger({40, 40}).WithBody().WithHitArea({150, 150});
  tool.Require<Collider>().SetEnabled(false);
  auto& controller = tool.Add<MoveTool_Controller>();
  controller.canMove = true;
  controller.slot = slot;
  controller.panel = panel;
  shell::BindToolPointer(controller);
  Node& inHand = tool.Child("InHand").Hidden();
  controller.hasMoveAbleSprite = true;
  controller.GO_movingSpriteObject = inHand;
  auto& tweezers = tool.Add<BoneTweezerToolScript>();
  tweezers.dirtTag = "Chip";
  tweezers.plateTag = "Dish";
  tweezers.movingBoneTweezer = inHand;
  Node& dish = canvas().Child("Dish").At(300, -500).Tagged("Dish").BoxTrigger({100, 60});
  tweezers.handPlate = dish.Hidden().Add<HandPlateScript>();
  Node& chip = canvas().Child("Chip").At(0, 200).Tagged("Chip").BoxTrigger({40, 40});
  Start();
  const auto pick = [&] {
    Press(PixelOf(tool));
    MovePointer(PointerPosition() + Vec2{0, 30});
    RunFrames(1);
  };
  pick();
  MovePointer(PixelOf(chip));
  RunFrames(3);
  ASSERT_TRUE(tweezers.IsHolding());
  for (int round = 1; round <= 3; ++round) {
    // Off the panel, so that they go home.
    MovePointer(PixelOf(panel) + Vec2{320, 0});
    RunFrames(2);
    Release();
    RunSeconds(0.7f);
    EXPECT_NEAR(Apart(tool.LocalPosition(), controller.stationaryPosition), 0, 0.01f) << round;
    EXPECT_TRUE(tweezers.IsHolding()) << round;
    EXPECT_TRUE(chip.IsActive() && inHand.IsActive()) << round << ": the chip shows in their jaws";
    pick();
  }
}

class SoundTest : public GameTest {
 protected:
  SoundTest() {
    GameConfig config = Config();
    config.scenes.Add("Hub", [](Scene& scene) { shell::AddHubSound(scene); });
    AddScenes(config.scenes);
    Restart(std::move(config));
  }
  static SoundControllerScript& Kept() { return *SoundControllerScript::SoundController_Foot; }
};

// It was: every level stored both switches as on, erasing the player's mute; and once the hub had
// switched the kept controller off, the levels stayed silent until the game restarted.
TEST_F(SoundTest, ALevelKeepsThePlayersSwitchesAndSoundsAgainAfterTheHub) {
  Prefs::SetInt(Constants::KEY_BGSOUND, 0);
  LoadScene(kLevelScenes[0]);
  RunSeconds(1);
  EXPECT_EQ(Prefs::GetInt(Constants::KEY_BGSOUND), 0);
  EXPECT_EQ(Prefs::GetInt(Constants::KEY_SFX_SOUND), 1) << "never stored, so on";
  EXPECT_FALSE(Kept().audio_BG->IsPlaying());

  Prefs::SetInt(Constants::KEY_BGSOUND, 1);
  LoadScene("Hub");
  RunSeconds(1);
  shell::SoundController::_sc->TakeOver();  // as the hub's mode screen does
  RunFrames(1);
  ASSERT_FALSE(Kept().node().IsActive());
  LoadScene(kLevelScenes[1]);
  RunSeconds(1);
  EXPECT_TRUE(Kept().node().IsActive());
  EXPECT_TRUE(Kept().audio_BG->IsPlaying());
  LoadScene("Hub");
  RunFrames(2);
  EXPECT_FALSE(Kept().audio_BG->IsPlaying()) << "not over the hub's music";
}

}  // namespace
}  // namespace foot::tool_dirt
