/*
 * Checks the popup that ends a level: it pays the reward, counts the coins up, fills the bars,
 * offers a video for more and leaves for another scene. BuildLevel puts the popup into an empty
 * scene and ties its buttons to scenes. Tests with videos call StartAds first, since opening the
 * start scene later would take the popup away. The last tests cover the ladder of keys that opens
 * the levels.
 */
#include "kit/level_complete_panel.h"
#include "shell/scenes/popups.h"
#include "shell/wallet.h"
#include "shell_test.h"

namespace shell {
namespace {

class LevelCompleteTest : public ShellTest {
 protected:
  void BuildLevel() {
    Open("Empty");
    BuildCanvas([this](Node& canvas) {
      popup = AddLevelCompletePopup(canvas, 1);
      popup->onDone.Add(*popup, &LevelCompletePopup::LeaveFor, "_SelectionScreen");
      popup->onHome.Add(*popup, &LevelCompletePopup::LeaveFor, "ModeSelection");
    });
  }
  void StartAds() {
    Open("Splash");
    ASSERT_TRUE(RunUntil([] { return Shows("AdClose"); }));
    TapOn("AdClose");
    RunSeconds(3);
  }
  void WatchVideo() {
    // The reward must be earned before the ad is closed, as the payment is what these tests look
    // for.
    ASSERT_TRUE(RunUntil([] { return Shows("AdRewardEarned"); }, 5));
    TapOn("AdClose");
    RunSeconds(1.5f);
  }

  // Becomes empty when the popup's scene goes, which one test relies on.
  Ref<LevelCompletePopup> popup;
};

TEST_F(LevelCompleteTest, PaysOnceFillsTheBarsAndLeavesByTheFirstButtonPressed) {
  BuildLevel();
  int openings = 0;
  popup->onOpen.Add([&] { ++openings; });
  popup->skillLevel = [] { return 7; };
  popup->ShowLevelCompletePopup();
  // The second call must neither pay nor open again.
  popup->ShowLevelCompletePopup();
  EXPECT_EQ(wallet::Coins(), 100);
  EXPECT_EQ(openings, 1);

  RunSeconds(1);
  EXPECT_EQ(popup->_coinText->text, "100");
  // At this point the tap must lead nowhere. The later press of Done decides the scene.
  TapOn("Home");  // not there yet
  RunSeconds(2.5f);
  EXPECT_EQ(popup->_skillsSlider->Value(), 7);
  EXPECT_GE(popup->_dedicationSlider->Value(), 4);

  TapOn("Done");
  // Comes after Done and must not redirect the departure to the hub.
  popup->GoHome();
  EXPECT_TRUE(Shows("Loading"));
  RunSeconds(1.6f);
  EXPECT_EQ(CurrentSceneName(), "_SelectionScreen");
}

TEST_F(LevelCompleteTest, EveryVideoPaysEvenWhenItsSceneHasGone) {
  StartAds();
  BuildLevel();
  popup->ShowLevelCompletePopup();
  RunSeconds(0.5f);
  // The level's 100 and the video's 100 must end as 200 on the label, with the running count not
  // writing over it.
  TapOn("Video");  // while the first count is still running
  WatchVideo();
  EXPECT_EQ(popup->_coinText->text, "200");
  EXPECT_FALSE(popup->_coins_particals->IsActive());

  RunSeconds(3);
  // The load is requested without running a frame, unlike Open, so the button can still be tapped.
  // The scene then goes while the video plays, and the reward must reach the wallet without the
  // popup.
  LoadScene("Empty");
  TapOn("Video");
  ASSERT_FALSE(popup);
  WatchVideo();
  EXPECT_EQ(wallet::Coins(), 300);
}

TEST_F(LevelCompleteTest, WithOneVideoOnlyItsButtonGoesAndTheButtonsRiseIntoItsRow) {
  StartAds();
  BuildLevel();
  popup->oneVideoOnly = true;
  popup->ShowLevelCompletePopup();
  RunSeconds(3);
  // Measured before the video, to compare with the card afterwards. The top must stay in place
  // while the foot and the buttons rise by one row.
  const float cardTop = popup->card->node().LocalPosition().y + popup->card->Area().max.y;
  const float done = popup->doneButton->LocalPosition().y;
  const float cardFoot = popup->card->Area().min.y;
  TapOn("Video");
  WatchVideo();
  RunSeconds(1);
  EXPECT_EQ(wallet::Coins(), 200);
  EXPECT_FALSE(popup->_rewardButton->IsActive());
  EXPECT_NEAR(popup->doneButton->LocalPosition().y, done + kit::kVideoRowHeight, 0.01f);
  EXPECT_NEAR(popup->card->Area().min.y, cardFoot + kit::kVideoRowHeight, 0.01f);
  EXPECT_NEAR(popup->card->node().LocalPosition().y + popup->card->Area().max.y, cardTop, 0.01f);
  TapOn("Done");
  EXPECT_TRUE(Shows("Loading"));
}

// The first level needs no key, so the list starts with the key of level 2.
constexpr std::string_view kFootKeys[] = {"level_2_unlock_Foot", "level_3_unlock_Foot",
                                          "level_4_unlock_Foot", "level_5_unlock_Foot"};
constexpr int kAlsoOpen[] = {4};
constexpr LevelLadder kFoot{"LevelProgression", kFootKeys, kAlsoOpen};

TEST_F(LevelCompleteTest, AClinicWithoutCoinsPaysNothingAndCanLeaveTheKeyToThePopup) {
  BuildLevel();
  popup->reward = 0;
  // Passing level 2 must open level 3. The key of level 4 must stay unwritten, though that level
  // is open from the start.
  popup->storesKey = {.ladder = &kFoot, .level = 2};
  popup->ShowLevelCompletePopup();
  RunSeconds(3);
  EXPECT_EQ(wallet::Coins(), 0);
  EXPECT_EQ(popup->_coinText->text, "0");
  EXPECT_TRUE(kFoot.IsOpen(3));
  TapOn("Done");
  EXPECT_TRUE(Shows("Loading"));
  EXPECT_FALSE(settings::Has("level_4_unlock_Foot"));
}

TEST_F(LevelCompleteTest, LevelsOpenFromTheStartOrByTheKeyOfTheOneBefore) {
  struct Case {
    int level;
    bool open;
  };
  // The ladder has five levels, so 0 and 6 lie outside it and count as closed. Level 4 is open
  // without a key because kAlsoOpen names it.
  for (const Case c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{3, false}, Case{4, true},
                       Case{5, false}, Case{6, false}}) {
    EXPECT_EQ(kFoot.IsOpen(c.level), c.open) << c.level;
  }
  kFoot.OpenAfter(1);
  EXPECT_TRUE(kFoot.IsOpen(2));
  // That level 4 is open does not mean that level 3 was passed, so the answer is 1.
  EXPECT_EQ(kFoot.HighestPassed(5), 1);
}

}  // namespace
}  // namespace shell
