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
  };

  // Buys the mode if need be, and launches it; or says how many coins are missing.
  void Choose(Mode mode);
  // Opens the mini-games panel.
  void Mode5ButtonMethod();
  void ClosePanal();
  void GoToMM();
  void ShowRewardVedio();

  std::map<Mode, Card> _mode;
  Ref<Node> mode5Button;
  Ref<Node> loadingGO;
  Ref<Node> MiniGamesPanal;
  Ref<Node> _notEnoughCoinPopup;
  Ref<Text> _coinrequiredText;
  Ref<Text> _coinText;
  Ref<Particles> RewardPartical;  // optional

 private:
  void OnStart() override;
  void updateCoins();
  void CheckLocked();
  bool Buy(Mode mode);
  Routine ButtonClickAnimE(Ref<Node> button);
  Routine Launch(Mode mode);
  void ShowVideoReward();

  bool launching_ = false;
};

// The modes' way back to the hub.
class BackButton final : public Component {
 public:
  void GoBack() { LoadScene(kHubScene); }
};

}  // namespace shell
