#pragma once

#include <map>

#include "engine/engine.h"

namespace jump {

class PlayerController_Jump;
class ShareUIController;

// The daily gift's panel: the box shakes, bursts, and the gems count up into the arcade wallet.
class RewardUIController final : public Component {
 public:
  // Ignored while a gift is on show. `paid` runs in the frame that the gems go into the wallet, so
  // that whatever it stores is written with them.
  void Reward(int value, Action paid = {});
  // Hides the panel, unless a gift is still on show.
  void Close();

  Ref<Node> animatedGiftBox, congratsText, sunburst, reward, closeButton;
  // The box's lid, which flies off as it opens.
  Ref<Node> lid;
  Ref<Text> rewardText;
  // Stars thrown out of the box as it opens.
  Ref<Particles> burst;
  // A gem purse under the count, if any, which the gems fly into as they are counted, and the
  // picture that each flying gem shows.
  Ref<Node> purse;
  Picture gemPicture;
  bool isRewarding = false;

 private:
  Routine CRReward(int value, Action paid);
  Routine FlyGem(Ref<Node> gem, Vec2 from, Vec2 to);
};

// The play scene's screens: the start screen, the play screen with the score and the colour
// buttons, the end panel, the settings, the daily gift and the way to the characters.
class UIManager_Jump final : public Component {
 public:
  static UIManager_Jump* Instance() { return instance_.get(); }

  void ShowStartUI();
  void ShowGameUI();
  void ShowGameOverUI();
  void Myrestart();

  // The buttons.
  void StartGame();
  void EndGame();
  void RestartGame();
  void ShowSettingsUI() { settingsUI->SetActive(true); }
  void HideSettingsUI() { settingsUI->SetActive(false); }
  void ToggleSound();
  void ToggleMusic();
  void GrabDailyReward();
  void ShowRewardUI(int reward);
  void HideRewardUI();
  void ShowShareUI();
  void HideShareUI() { shareUI->SetActive(false); }
  void LoadCharacterScene();
  void GoHome();
  void ShowColoredButtons() { coloredButtons->SetActive(true); }
  // They fade where they stand as the last hop goes, rather than vanish under the finger.
  void HideColoredButtons();
  void ShowMissedGUI() { MissedPanal->SetActive(true); }
  void HideMissedGuI() { MissedPanal->SetActive(false); }
  void RevivePlayer();
  // Asks for no video: the revive it would pay for is never offered.
  void ShowRewardVedio();
  void OpenFacebookPage();
  void OpenTwitterPage();
  void RateUs(const std::string& Link);
  // A coin picked up at `at` in the world flies from where it showed up to the coin counter, which
  // counts it and bumps as it lands there.
  void CoinTaken(Vec3 at);

  Ref<PlayerController_Jump> playerController;
  Ref<Node> coloredButtons, header, title, playBtn, playBtnBackgoung, restartBtn, nextBtn,
      menuButtons, rewardUI, settingsUI, soundOnBtn, soundOffBtn, musicOnBtn, musicOffBtn,
      LevelFailedLabel, LevelCompletedLabel, LevelCompletedParticals, MissedPanal, newBestScore,
      watchRewardedAdBtn, shareUI;
  Ref<ShareUIController> shareUIController;
  Ref<Text> score, coinText, levelNumberText;
  // The count and the bar under it, shown and hidden together; only the count pops as a hop lands.
  Ref<Node> counted;
  // At the top of the end's card, what the run won: the coins picked up on the way, when there
  // were any, or else the level's flag and number.
  Ref<Node> runCoins, endLevel;
  Ref<Text> endLevelText;
  // The card that holds the end's buttons, and its picture button; the card's top on a won run and
  // on a lost one, and its bottom.
  Ref<Node> endCard, shareBtn;
  // The pond's blue over the whole screen, that a run begun again fades through.
  Ref<Image> veil;
  std::pair<float, float> endCardTop{};
  float endCardBottom = 0;
  // A small pale pad of each colour low on its side, shown in a run once the colour buttons have
  // gone after the first hops.
  Ref<Node> sideColours;
  // The menu row's place on the start screen, and at the end of a run, where it stands under Next
  // and Again, well above the colour buttons: its buttons' places along it then and their size, and
  // how their faces are drawn then, each pressed over no less than a finger.
  Vec3 menuAtStart{}, menuAtEnd{};
  std::vector<float> menuStartX, menuEndX;
  float menuAtEndSize = 1, menuFaceAtEnd = 1;
  void PlaceMenu(bool atTheEnd);
  Ref<Text> runCoinsText;
  // Under the hops' count, its picture: a bar up to the finish with a little leaf at every few
  // hops of the level, each filling in as its hop lands.
  Ref<Node> trail;
  // The bar that the trail lies on, filling toward the flag, and the hopper's face on its tip.
  Ref<Slider> progress;
  Ref<Node> progressFace;
  // Where the coins fly: over the world, under the panels.
  Ref<Node> coinFlights;
  std::string textForTotalScore;
  int currentLevel = 1;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void GameStateChanged();
  void ScoreUpdated();
  void Reset();
  static int WalletCoins();
  Routine FadeColoredButtons(float to, float delay);
  // The end panel's buttons, which take no press for a moment after it opens: a child's next hop
  // tap, meant for a colour button, lands where Home or Again now stand.
  std::vector<Node*> EndButtons() const;
  // What of the end panel takes presses: none of it is drawn until then, when it pops in.
  std::vector<Node*> EndPresses() const;
  // The end's card and its row of buttons, grown as one piece, and where each of the row stands
  // at its full size.
  void SetEndBarGrown(float grown);
  Routine PopEndBar();
  Routine ClearTheEnd(float time);
  Routine LiftTheVeil();
  void SetVeil(float shown);
  // Once Again or Next is pressed: the end clears away, pressed no more.
  bool leaving_ = false;
  std::map<Node*, Vec3> endBarRest_;
  Routine FlyCoin(Ref<Node> coin, Vec2 from, Vec2 to);
  // The end's ribbon goes where it hides neither the hopper nor the pads still ahead of it, the
  // finish and its flag above all, and stays above the card's top.
  void PlaceClearOfThePath(Node& ribbon, float cardTop) const;
  int coinsInFlight_ = 0;
  void SetColoredButtonsGrown(float grown);
  std::vector<std::pair<Ref<Node>, Vec3>> coloredButtonSizes_;
  float coloredButtonsGrown_ = 1;
  // Whether they went as the hopper went into the water on a sunk pad.
  bool hiddenWading_ = false;

  int coinsAtStart_ = 0;
  // The bar's flag, and how many hops fill it.
  void LayTrail(int hops);
  int trailHops_ = 1;
  // The coins that a won run picked up, and how long the end's count of them has run.
  int runCoinsWon_ = 0;
  float runCoinsCounting_ = 0;
  // How far the bar has filled, gliding after the hops landed.
  float progressShown_ = 0;
  static inline Ref<UIManager_Jump> instance_;
};

}  // namespace jump
