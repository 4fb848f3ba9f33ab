#pragma once

#include <map>

#include "shell/scene_names.h"
#include "shell/screens/modes.h"

namespace shell {

// The hub: shows the wallet, sells the modes and launches them.
class ModeSelection final : public Component {
 public:
  struct Card {
    Ref<Node> button;
    Ref<Image> picture;  // off while the mode is locked
    Ref<Node> lockBadge;
    // Glows behind the price while the wallet can pay; none for a mode still to come. The lock
    // stays shut until the mode is bought, so that one for sale never looks bought.
    Ref<Node> canBuy;
  };
  static constexpr const char* kLock = "kit/lock";

  // For the cards: each buys its mode if need be and launches it, or says how many coins are
  // missing. A mini-game's card names the scene.
  void Mode_Heart() { Choose(Mode::Heart); }
  void Mode_Eye() { Choose(Mode::Eye); }
  void Mode_Dentist() { Choose(Mode::Dentist); }
  void Mode4() { Choose(Mode::Care); }
  void Mode_Genral() { Choose(Mode::GeneralHospital); }
  void Mode_FootSurgery() { Choose(Mode::Foot); }
  void Mode5(std::string_view name) { ChooseMiniGame(Mode::Jump, name); }
  void Mode6(std::string_view name) { ChooseMiniGame(Mode::Tunnel, name); }
  void Mode7(std::string_view name) { ChooseMiniGame(Mode::HeartLine, name); }

  // These launch without asking for the price.
  void Mode1ButtonMethod() { Launch(Mode::Heart); }
  void Mode2ButtonMethod() { Launch(Mode::Eye); }
  void Mode3ButtonMethod() { Launch(Mode::Dentist); }
  void Mode4ButtonMethod() { Launch(Mode::Care); }
  void ModeGenralButtonMethod() { Launch(Mode::GeneralHospital); }
  void ModeFootSurgeryButtonMethod() { Launch(Mode::Foot); }
  void MiniGame_ButtonMethod(std::string_view name);

  // Opens the mini-games panel.
  void Mode5ButtonMethod();
  void ClosePanal();
  void GoToMM();

  void ShowRewardVedio();
  // These pay as if a video had just been watched.
  void Give_VedioReward();
  void RewardedVideoComplete() { Give_VedioReward(); }

  void updateCoins();
  // Only ever locks: the scene is built with every picture on and every badge hidden.
  void CheckLocked();
  void callAds();

  std::map<Mode, Card> _mode;
  Ref<Node> mode5Button;
  Ref<Node> loadingGO;
  Ref<Node> MiniGamesPanal;
  Ref<Node> _notEnoughCoinPopup;
  Ref<Node> _donthaveCoins;  // a video's reward hides it
  Ref<Text> _coinrequiredText;
  Ref<Text> _coinText;
  Ref<Particles> RewardPartical;  // optional

 private:
  void OnStart() override;
  void Choose(Mode mode);
  void ChooseMiniGame(Mode mode, std::string_view name);
  bool BuyIfNeeded(Mode mode);
  void Launch(Mode mode);
  Routine ButtonClickAnimE(Ref<Node> button);
  Routine LeaveFor(std::string scene);
  Routine ShowUnlocked(Mode mode);
  Routine PlayEMode5();
  void ShowVideoReward();

  bool launching_ = false;
};

// The modes' way back to the hub.
class BackButton final : public Component {
 public:
  void GoBack() { LoadScene(kHubScene); }
};

}  // namespace shell
