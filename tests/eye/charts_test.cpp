#include <set>

#include "clinic_test.h"
#include "eye/charts/board_abc_parent.h"
#include "eye/charts/star_trails.h"
#include "shell/wallet.h"

namespace eye {
namespace {

using shell::wallet::Coins;

class ChartsTest : public ClinicTest {
 protected:
  using ClinicTest::ClinicTest;

  static GamePlay3Manager& Manager() { return *Find<GamePlay3Manager>(); }
  static std::set<std::string> SignsOn(const GamePlay3Manager::Buttons& buttons) {
    std::set<std::string> signs;
    for (const Ref<Node>& button : buttons) signs.insert(SignOn(*button));
    return signs;
  }
  Node& AwaitRightButton() {
    EXPECT_TRUE(RunUntil([] { return Manager().RightButton(); }));
    return *Ref(Manager().RightButton());
  }
  // Both taps land before the popup can cover the button.
  void TapTwiceAtOnce(Node& button) {
    for (int i = 0; i < 2; ++i) button.Require<Button>().onClick.Raise();
  }
  void Join(const char* from, Vec2 to) {
    Press(PixelOf(Named(from)));
    MovePointer(to);
    RunSeconds(0.3f);  // stars gather under the finger
    Release();
  }
};

TEST_F(ChartsTest, TheEleventhRightNumberEndsTheLevelOnceAndWrongOnesCostNothing) {
  Enter(kChartsScene, 4);
  for (int read = 0; read < 10; ++read) {
    Node& right = AwaitRightButton();
    const auto& buttons = Manager().buttons123;
    EXPECT_EQ(SignsOn(buttons).size(), 3u);
    EXPECT_EQ(SignOn(Named("Board")), "board_" + SignOn(right));
    Tap(*buttons[buttons[0].get() == &right ? 1 : 0]);
    RunSeconds(0.7f);
    ASSERT_EQ(Manager().RightButton(), &right);
    Tap(right);
    RunSeconds(0.7f);
  }
  EXPECT_EQ(Coins(), 0);
  TapTwiceAtOnce(AwaitRightButton());
  RunSeconds(1);
  EXPECT_EQ(Coins(), 100);
}

TEST_F(ChartsTest, ASecondTapOnTheLastNumberIsNotJudged) {
  Enter(kChartsScene, 4);
  for (int read = 0; read < 10; ++read) {
    Tap(AwaitRightButton());
    RunSeconds(0.7f);
  }
  Node& last = AwaitRightButton();
  Tap(last);
  RunSeconds(0.2f);
  Tap(last);
  const auto& cheer = Sounds()._weldoneSound;
  ASSERT_TRUE(RunUntil([&] { return cheer->IsPlaying(); }));
  RunSeconds(cheer->clip.Seconds() + 0.1f);
  EXPECT_FALSE(cheer->IsPlaying() || Sounds()._doneEffectSound->IsPlaying());
  EXPECT_EQ(Coins(), 100);
}

TEST_F(ChartsTest, NoLetterIsRightBeforeThePointingAndTheTenthEndsTheLevelOnce) {
  Constants_Eye::GP_NO = 5;
  LoadScene(kChartsScene);
  RunSeconds(0.6f);
  const auto dealt = SignsOn(Manager().buttonsAbc);
  EXPECT_EQ(dealt.size(), 3u);
  for (const Ref<Node>& button : Manager().buttonsAbc) TapTwiceAtOnce(*button);
  EXPECT_EQ(SignsOn(Manager().buttonsAbc), dealt);

  RunSeconds(2);
  for (int read = 0; read < 9; ++read) Tap(AwaitRightButton());
  EXPECT_EQ(Coins(), 0);
  TapTwiceAtOnce(AwaitRightButton());
  EXPECT_EQ(Coins(), 100);
}

// Under the clearing of the screen no answer is seen before its question: the numbers' board and
// tiles, and the letters' tiles, stay shrunk away until the first number shows or the stick
// points at the first letter.
TEST_F(ChartsTest, NoAnswerShowsBeforeTheFirstQuestion) {
  const auto allHidden = [](const GamePlay3Manager::Buttons& buttons) {
    return std::ranges::all_of(buttons, [](const Ref<Node>& b) { return b->LocalScale().x == 0; });
  };
  Constants_Eye::GP_NO = 4;
  LoadScene(kChartsScene);
  RunSeconds(0.5f);
  EXPECT_TRUE(allHidden(Manager().buttons123));
  EXPECT_EQ(Named("Board").LocalScale().x, 0);
  RunSeconds(2);
  EXPECT_FALSE(allHidden(Manager().buttons123));

  Constants_Eye::GP_NO = 5;
  LoadScene(kChartsScene);
  RunSeconds(1.4f);
  EXPECT_TRUE(allHidden(Manager().buttonsAbc));
  RunSeconds(1);
  for (const Ref<Node>& button : Manager().buttonsAbc) EXPECT_GT(button->LocalScale().x, 0.9f);
  EXPECT_TRUE(SignsOn(Manager().buttonsAbc).contains(Manager().strOfCorrectAbcBtn));
}

// The next question is not seen before the last one has gone: whatever has just been given its
// next sign goes on showing the old one for as long as it takes to shrink away or be pointed at.
TEST_F(ChartsTest, OldSignsStayOnShowUntilTheyHaveGone) {
  Enter(kChartsScene, 4);
  Node& board = Named("Board");
  const std::string asked = SignOn(board);
  Tap(AwaitRightButton());
  ASSERT_TRUE(RunUntil([&] { return SignOn(board) != asked; }));
  Node* cover = board.Descendant("Outgoing");
  ASSERT_NE(cover, nullptr);
  EXPECT_TRUE(cover->IsActive());
  EXPECT_EQ(SignOn(*cover), asked);
  RunSeconds(0.35f);
  EXPECT_FALSE(cover->IsActive());

  Constants_Eye::GP_NO = 5;
  LoadScene(kChartsScene);
  RunSeconds(2.5f);  // until the first letters have grown in under the stick
  const auto dealt = SignsOn(Manager().buttonsAbc);
  Node& tapped = AwaitRightButton();
  Tap(tapped);
  std::set<std::string> shown;
  for (const Ref<Node>& button : Manager().buttonsAbc) {
    Node* old = button->Descendant("Outgoing");
    ASSERT_NE(old, nullptr);
    EXPECT_TRUE(old->IsActive());
    shown.insert(SignOn(*old));
  }
  EXPECT_EQ(shown, dealt);
  // All three turn over together, the tapped letter a moment after the others: within a third
  // of a second every card lies face down, and none shows an old sign. The new letters come
  // after.
  RunSeconds(0.15f);
  EXPECT_TRUE(tapped.Descendant("Outgoing")->IsActive());
  RunSeconds(0.2f);
  for (const Ref<Node>& button : Manager().buttonsAbc) {
    EXPECT_FALSE(button->Descendant("Outgoing")->IsActive());
    EXPECT_EQ(button->LocalScale().x, 0);
  }
  RunSeconds(1);
  for (const Ref<Node>& button : Manager().buttonsAbc) EXPECT_GT(button->LocalScale().x, 0.9f);
  EXPECT_TRUE(SignsOn(Manager().buttonsAbc).contains(Manager().strOfCorrectAbcBtn));
}

TEST_F(ChartsTest, AWireJoinsOnlyOverItsPartnerFromEitherEnd) {
  Enter(kChartsScene, 6);
  for (const Vec2 miss : {PixelOf(Named("2-1")), PixelOf(Named("1")), Vec2{360, 400}}) {
    Join("1", miss);
    EXPECT_TRUE(Named("1").IsActive());
    EXPECT_FALSE(FindNode("Whole"));
  }
  Join("3-1", PixelOf(Named("3")));
  EXPECT_FALSE(FindNode("3") || FindNode("3-1"));
  EXPECT_EQ(FindNode("Whole"), &Named("Wholes").ChildAt(2));
}

TEST_F(ChartsTest, TheStarHintPlaysThreeTimesAndTrailStarsDoNotPileUp) {
  Enter(kChartsScene, 6);
  int showings = 0;
  for (int i = 0; i < 4; ++i) {
    showings += RunUntil([] { return FindNode("HintStar"); }, 6);
    ASSERT_TRUE(RunUntil([] { return !FindNode("StarHint"); }, 6));
  }
  EXPECT_EQ(showings, 3);
  EXPECT_NEAR(FindAll<Star>().size(), 20, 1);
}

class ChartKeysTest : public ChartsTest {
 protected:
  ChartKeysTest()
      : ChartsTest([] {
          GameConfig config = Config();
          config.debugKeys = true;
          return config;
        }()) {}
};

TEST_F(ChartKeysTest, AKeyActsOnlyInItsOwnTest) {
  for (const int level : {4, 5, 6}) {
    Enter(kChartsScene, level);
    const auto numbers = SignsOn(Manager().buttons123), letters = SignsOn(Manager().buttonsAbc);
    PressKey(Key{'a'});
    PressKey(Key{'s'});
    EXPECT_EQ(SignsOn(Manager().buttons123) != numbers, level == 4);
    EXPECT_EQ(SignsOn(Manager().buttonsAbc) != letters, level == 5);
  }
}

TEST_F(ChartsTest, APlayersKeysAnswerNothing) {
  Enter(kChartsScene, 5);
  for (int i = 0; i < 12; ++i) PressKey(Key{'q'});
  EXPECT_EQ(Coins(), 0);
}

}  // namespace
}  // namespace eye
