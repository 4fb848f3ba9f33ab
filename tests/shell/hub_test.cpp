/*
 * Opens the hub with a chosen number of coins and checks what its cards cost, what they unlock and
 * which scene they lead to. A purchase passes from the card to the wallet and the mode's stored
 * key, then through the loading screen and the curtain into the mode's scene. The launch handlers
 * are also called directly, which skips the price.
 */
#include "shell/screens/mode_selection.h"
#include "shell/wallet.h"
#include "shell_test.h"

namespace shell {
namespace {

class HubTest : public ShellTest {
 protected:
  void OpenHubWith(int coins) {
    // The coins are stored before the scene opens, so that the hub shows them from the start.
    MyUtils::SetInt("TotalCoins", coins);
    Open("ModeSelection");
    RunSeconds(2.1f);
  }
  static ModeSelection& Hub() { return *Find<ModeSelection>(); }
};

TEST_F(HubTest, EachCardSellsItsModeOnceAndLaunchesIt) {
  const struct {
    const char* card;
    int price;
    const char* key;
    const char* scene;
  } modes[] = {
      {"HeartCard", 0, "MODE_1_unlock", "GPSelectionScreen"},
      {"EyeCard", 200, "MODE_2_unlock", "_SelectionScreen"},
      {"DentistCard", 300, "MODE_3_unlock", "SelectionScreen_Dentist"},
      {"CareCard", 200, "MODE_4_unlock", "Gameplay_Hyper"},
      {"JumpCard", 100, "MODE_5_unlock", "Main"},
      {"TunnelCard", 100, "MODE_6_unlock", "Tunnel"},
      {"HeartLineCard", 100, "MODE_7_unlock", "HeartLine"},
      {"HospitalCard", 400, "MODE_8_unlock", "SelectionScene_GenralHospital"},
  };
  for (const auto& mode : modes) {
    SCOPED_TRACE(mode.card);
    // The first round pays the whole price and leaves 0. The second starts with the price in the
    // wallet again and must keep it, since the key stored in the first round marks the mode as
    // bought. For the EyeCard that is 200 to 0, then 200 to 200.
    for (const int coinsLeft : {0, mode.price}) {
      OpenHubWith(mode.price);
      // Some cards are not on view at first and appear after a tap on the GamesCard.
      if (!Shows(mode.card)) TapOn("GamesCard");
      RunFrames(2);
      TapOn(mode.card);
      EXPECT_TRUE(MyUtils::GetBool(mode.key));
      EXPECT_EQ(wallet::Coins(), coinsLeft);
      EXPECT_EQ(Hub()._coinText->text, std::to_string(coinsLeft));
      // At 3.2 seconds the loading screen must still be up, and at 3.4 the mode's scene must be
      // there.
      RunSeconds(3.2f);
      EXPECT_TRUE(Shows("Loading"));
      EXPECT_TRUE(Fade::_Fade->IsCovering());
      RunSeconds(0.2f);
      EXPECT_EQ(CurrentSceneName(), mode.scene);
      // The mode opens from the curtain that the loading screen turned into, in a second.
      EXPECT_GT(Fade::_Fade->imgOfFade->ShownAlpha(), 0.99);
      RunSeconds(1.1f);
      EXPECT_FALSE(Fade::_Fade->imgOfFade->IsEnabled());
    }
  }
}

TEST_F(HubTest, TheLaunchHandlersAskForNoCoins) {
  const std::pair<Action, const char*> launches[] = {
      {[] { Hub().Mode1ButtonMethod(); }, "GPSelectionScreen"},
      {[] { Hub().Mode2ButtonMethod(); }, "_SelectionScreen"},
      {[] { Hub().Mode3ButtonMethod(); }, "SelectionScreen_Dentist"},
      {[] { Hub().Mode4ButtonMethod(); }, "Gameplay_Hyper"},
      {[] { Hub().ModeGenralButtonMethod(); }, "SelectionScene_GenralHospital"},
      {[] { Hub().MiniGame_ButtonMethod("Tunnel"); }, "Tunnel"},
  };
  for (const auto& [launch, scene] : launches) {
    OpenHubWith(0);
    launch();
    RunSeconds(3.4f);
    EXPECT_EQ(CurrentSceneName(), scene);
  }
  // The key of each mode is passed to GetBool, so this also proves that launching without paying
  // unlocks nothing.
  EXPECT_TRUE(std::ranges::none_of(kModes, MyUtils::GetBool, &ModeInfo::key));
}

TEST_F(HubTest, AVideosRewardMakesUpTheShortfall) {
  OpenHubWith(150);
  TapOn("EyeCard");
  // The card costs 200 and 150 are there. The video adds 100, and the 250 left show that the mode
  // is not bought along with it.
  Hub().RewardedVideoComplete();
  EXPECT_EQ(wallet::Coins(), 250);
  EXPECT_EQ(Hub()._coinText->text, "250");
  EXPECT_FALSE(Shows("NotEnoughCoins"));
}

// A wallet edited by hand or left by an older build: never shown below nothing, never wrapped
// round.
TEST_F(HubTest, TheWalletShowsNoLessThanNothingAndStopsAtTheTop) {
  OpenHubWith(-5);
  EXPECT_EQ(Hub()._coinText->text, "0");
  // There is room for 98 more coins, so the level's reward has to stop at INT_MAX.
  MyUtils::SetInt("TotalCoins", INT_MAX - 98);
  wallet::Earn(wallet::kLevelReward);
  EXPECT_EQ(MyUtils::GetInt("TotalCoins"), INT_MAX);
}

TEST_F(HubTest, OneCoinShortBuysNothing) {
  MyUtils::SetInt("MODE_2_unlock", 2);  // only 1 means bought
  OpenHubWith(199);
  // The stored 2 must leave the mode looking locked, while the mode that costs nothing carries no
  // lock.
  EXPECT_FALSE(Hub()._mode[Mode::Eye].picture->IsEnabled());
  EXPECT_FALSE(Hub()._mode[Mode::Heart].lockBadge->IsActive());
  TapOn("EyeCard");
  EXPECT_TRUE(Shows("NotEnoughCoins"));
  EXPECT_EQ(Hub()._coinrequiredText->text, "1");
  TapOn("Close");
  // A launch takes about 3.4 seconds, so one begun by mistake would have changed the scene by now.
  RunSeconds(4);
  EXPECT_FALSE(Shows("NotEnoughCoins"));
  EXPECT_EQ(CurrentSceneName(), "ModeSelection");
  EXPECT_EQ(wallet::Coins(), 199);
}

TEST_F(HubTest, NoCoinsGoOnAnUnbuiltModeOrOnASecondCard) {
  OpenHubWith(1000);
  // The unbuilt mode must neither take coins nor block the next card. The EyeCard then takes 200
  // and starts its launch, during which the DentistCard's 300 must not be taken and the back key
  // must not stop it: 1000 - 200 = 800.
  TapOn("FootCard");
  TapOn("EyeCard");
  TapOn("DentistCard");
  RunSeconds(1.5f);
  PressKey(Key::Back);
  RunSeconds(2);
  EXPECT_EQ(CurrentSceneName(), "_SelectionScreen");
  EXPECT_EQ(wallet::Coins(), 800);
}

}  // namespace
}  // namespace shell
