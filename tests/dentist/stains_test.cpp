/*
 * Checks the two tools of level 4, first the spray and then the polisher. The fixture enters the
 * level, and the polisher tests skip to turn 6, since a tool moves in its turn alone. Contact with
 * a stain fades it over about 3 s, and proccessedDirtCount rises by one when a stain is done; the
 * eighth ends the turn.
 */
#include "chair_test.h"
#include "dentist/treatment/tools/stain_remover.h"

namespace dentist {
namespace {

constexpr const char* kPolisher = "BrownDirtRemoverTool";

class Stains : public ChairTest {
 protected:
  Stains() { EnterLevel(4); }

  static BrownDirtRemoverTool& Polisher() { return *Find<BrownDirtRemoverTool>(); }
  void TakePolisher() {
    SkipToTurn(6);
    Grab(kPolisher);
  }
};

TEST_F(Stains, TheSprayStaysForFourPuffsThoughItIsLetGo) {
  Grab("SprayTool");
  Touch("SprayTool", Named("BadBreath"));
  Release();
  RunSeconds(2.7f);
  EXPECT_EQ(Named("SprayTool").LocalPosition() - Named("BadBreath").LocalPosition(),
            Vec3(73, -110));
  RunSeconds(0.3f);
  EXPECT_EQ(FindNode("BadBreath"), nullptr);
  RunSeconds(2.3f);
  EXPECT_EQ(Turn(), 6);
}

TEST_F(Stains, AStainKeepsItsProgressBetweenTouches) {
  TakePolisher();
  Node& stain = Named("Stain");
  Touch(kPolisher, stain);
  RunSeconds(1.42f);
  Touch(kPolisher, stain, {0, 200});
  // Off the stain the fading must stand still at 0.7; then the first 1.42 s and the last 1.6 s add
  // up to one full job.
  RunSeconds(3);
  EXPECT_NEAR(stain.image().color.a, 0.7f, 0.001f);
  Touch(kPolisher, stain);
  RunSeconds(1.6f);
  EXPECT_EQ(stain.image().color.a, 0);
}

TEST_F(Stains, QuickDabsCountAStainOnce) {
  TakePolisher();
  for (int dab = 0; dab < 60; ++dab) {
    Touch(kPolisher, Named("Stain"));
    Touch(kPolisher, Named("Stain"), {0, 200});
  }
  Touch(kPolisher, Named("Stain"));
  RunSeconds(3);
  EXPECT_EQ(Polisher().proccessedDirtCount, 1);
}

TEST_F(Stains, AReleaseJustAfterTheLastStainEndsTheTurnOnce) {
  int endings = 0;
  Polisher().onWorkDone.Add([&] { ++endings; });
  // Starting from 7, one stain brings the count to its last value, 8, so the release below falls
  // right after completion.
  Polisher().proccessedDirtCount = 7;
  TakePolisher();
  Touch(kPolisher, Named("Stain"));
  ASSERT_TRUE(RunUntil([] { return Polisher().proccessedDirtCount == 8; }));
  Release();
  RunSeconds(2.3f);
  EXPECT_EQ(endings, 1);
  EXPECT_EQ(Turn(), 7);
}

TEST_F(Stains, ThePolisherStillWorksWhenSnatchedStraightBack) {
  TakePolisher();
  Release();
  Grab(kPolisher);
  Touch(kPolisher, Named("Stain"));
  RunSeconds(3.2f);
  EXPECT_EQ(Polisher().proccessedDirtCount, 1);
}

}  // namespace
}  // namespace dentist
