#include "clinic_test.h"
#include "eye/glasses/lense.h"
#include "eye/glasses/tray_lenses.h"
#include "shell/scenes.h"
#include "shell/wallet.h"

namespace eye {
namespace {

class GlassesTest : public ClinicTest {
 protected:
  using ClinicTest::ClinicTest;

  void TurnPage(const char* arrow) {
    Tap(Named(arrow));
    RunSeconds(0.9f);
  }
  void Offer(const std::string& number, Lense& slot) {
    for (int i = 0; i < 2; ++i) {
      const float x = PixelOf(Named(number)).x;
      if (x < 0 || x > kScreenSize.x) TurnPage(x < 0 ? "PageLeft" : "PageRight");
    }
    Grab(number);
    MovePointer(PixelOf(slot.node()));
    RunFrames(3);
    Release();
    RunSeconds(2.5f);
  }
  static std::string PictureOf(Node& node) { return std::string(node.image().picture.Name()); }
};

TEST_F(GlassesTest, ASlotTakesAnyLensUntilItHasItsOwnAndTheSecondSlotEndsTheLevel) {
  Enter(kGlassesScene, 7);
  Lense &left = *FindAll<Lense>()[0], &right = *FindAll<Lense>()[1];
  const std::string wrong = left.Wanted() == "1" ? "2" : "1";
  const Vec2 home = Named(wrong).LocalPosition().xy();
  const kit::PatientFace& face = *Find<kit::PatientFace>();
  Offer(wrong, left);
  EXPECT_EQ(PictureOf(left.node()), "eye/lenses/fitted_" + wrong);
  EXPECT_TRUE(left.IsOpen());
  EXPECT_EQ(Named(wrong).LocalPosition().xy(), home);
  RunSeconds(3);
  EXPECT_EQ(face.ShownMood(), kit::Mood::Ouch) << "until the next lens";

  Offer(left.Wanted(), left);
  RunSeconds(3);
  EXPECT_EQ(face.ShownMood(), kit::Mood::Happy);
  Offer(wrong, left);
  EXPECT_EQ(PictureOf(left.node()), "eye/lenses/fitted_" + left.Wanted());
  EXPECT_EQ(shell::wallet::Coins(), 0);

  Offer(right.Wanted(), right);
  EXPECT_EQ(shell::wallet::Coins(), 100);
  EXPECT_TRUE(IsLevelOpen(8));
  Node& panel = Named("LevelComplete").ChildAt(1);
  EXPECT_EQ(panel.LocalScale().x, 0) << "the clear board is still on show";
  RunSeconds(1.5f);
  EXPECT_EQ(panel.LocalScale().x, 1);
}

TEST_F(GlassesTest, PagingStopsAtBothEnds) {
  Enter(kGlassesScene, 7);
  const std::pair<const char*, float> turns[] = {{"PageLeft", 634},
                                                 {"PageRight", -125},
                                                 {"PageRight", -850},
                                                 {"PageRight", -850},
                                                 {"PageLeft", -125}};
  for (const auto& [arrow, x] : turns) {
    TurnPage(arrow);
    EXPECT_EQ(Named("Strip").LocalPosition().x, x);
  }
}

TEST_F(GlassesTest, ALensRetakenOnItsWayHomeStaysOnTheFinger) {
  Enter(kGlassesScene, 7);
  Grab("2");
  MovePointer({360, 300});
  Release();
  RunSeconds(0.3f);
  Grab("2");
  RunSeconds(1);
  EXPECT_LT(glm::distance(PixelOf(Named("2")), PointerPosition()), 1);
}

TEST_F(GlassesTest, ALockedFrameNeverReachesTheFaceAndDonePaysOnce) {
  Enter(kGlassesScene, 8);
  Tap(Named("round"));
  Tap(Named("heart"));
  RunSeconds(1.2f);
  EXPECT_EQ(Named("Worn").LocalScale().x, 0);

  for (int i = 0; i < 2; ++i) Named("Finish").Require<Button>().onClick.Raise();
  EXPECT_EQ(shell::wallet::Coins(), 100);
}

// The pair that is seen comes up on a line from the card that was tapped, not from where the frame
// on the face sets out; she beams only once it sits on her nose; the pair taken off goes back
// down to its own card.
TEST_F(GlassesTest, APairFliesUpFromItsCardAndTheOldOneGoesBackToItsOwn) {
  Enter(kGlassesScene, 8);
  Node &worn = Named("Worn"), &seen = Named("Flying"), &leaving = Named("Leaving");
  const kit::PatientFace& face = worn.Parent()->Parent()->Require<kit::PatientFace>();
  const Vec2 card = PixelOf(*Named("round").Descendant("Frame"));
  Tap(Named("round"));
  std::vector<Vec2> way;
  for (int frame = 0; frame < 12; ++frame) {
    way.push_back(PixelOf(seen));
    EXPECT_EQ(worn.image().ShownAlpha(), 0);
    EXPECT_NE(face.ShownMood(), kit::Mood::Happy) << "before the pair is on";
    RunFrames(1);
  }
  RunSeconds(1);
  EXPECT_EQ(face.ShownMood(), kit::Mood::Happy);
  EXPECT_EQ(worn.image().ShownAlpha(), 1);
  EXPECT_EQ(seen.image().ShownAlpha(), 0);
  const Vec2 nose = PixelOf(worn);
  EXPECT_LT(glm::distance(way.front(), card), glm::distance(way.front(), nose) / 3);
  for (const Vec2 at : way) {
    const Vec2 line = glm::normalize(nose - card), off = at - card;
    EXPECT_LT(std::abs(off.x * line.y - off.y * line.x), 2) << "off the way up from the card";
  }

  Tap(Named("cat"));
  EXPECT_EQ(leaving.image().ShownAlpha(), 1);
  EXPECT_LT(glm::distance(PixelOf(leaving), nose), glm::distance(PixelOf(leaving), card));
  RunSeconds(0.5f);
  EXPECT_EQ(leaving.image().ShownAlpha(), 0);
  EXPECT_LT(glm::distance(PixelOf(leaving), card), 2);
}

class FrameVideoTest : public GlassesTest {
 protected:
  FrameVideoTest() : GlassesTest(WithStartUp()) {}

  static GameConfig WithStartUp() {
    GameConfig config = Config();
    SceneCatalogue shellScenes;
    shell::AddScenes(shellScenes);
    for (const char* name : {shell::kSplashScene, shell::kMainMenuScene}) {
      config.scenes.Add(name, shellScenes.Find(name)->build);
    }
    return config;
  }
  void CloseAdOnce(const char* sign) {
    ASSERT_TRUE(RunUntil([=] { return FindNode(sign); }));
    Tap(Named("AdClose"));
    RunSeconds(3);
  }
};

TEST_F(FrameVideoTest, AFrameIsWonForGoodEvenIfItsSceneHasGone) {
  LoadScene(shell::kSplashScene);
  CloseAdOnce("AdClose");
  Enter(kGlassesScene, 8);
  Press(PixelOf(Named("heart")));
  LoadScene(shell::kHubScene);
  Release();
  ASSERT_EQ(CurrentSceneName(), shell::kHubScene);
  CloseAdOnce("AdRewardEarned");

  Enter(kGlassesScene, 8);
  EXPECT_FALSE(Named("heart").Descendant("VideoBadge")->IsActive());
  Tap(Named("heart"));
  RunSeconds(1.1f);
  EXPECT_EQ(Named("Worn").LocalScale().x, 1);
}

}  // namespace
}  // namespace eye
