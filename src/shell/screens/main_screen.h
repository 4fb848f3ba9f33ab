#pragma once

#include "shell/decoration/play_button.h"
#include "shell/singleton.h"

namespace shell {

class MainScreen final : public Singleton<MainScreen> {
 public:
  // This run's app-open ad has been asked for.
  static inline bool isOpenAdWatched = false;

  void PlayClicked();
  // The way that Play takes, to any scene.
  void OpenLevel(std::string name) { StartRoutine(&MainScreen::OpenLevel_En, std::move(name)); }
  void RateClicked();
  void MoreClicked();
  // Silences the music for now; the stored switch stays as it is.
  void MusicClicked();
  void PrivacyPolicyClicked() {}
  void MoreGames() {}
  void RateUs() {}
  void QuitClicked();
  void QuitYesClicked();
  void QuitNoClicked();

  // These three bounce up to local y 0.
  Ref<Node> rateButton, moreButton, musicButton;
  Ref<Node> playButton;
  Ref<Node> QuitPopupGO;
  Ref<Node> loading_screen;

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine CallOpenAd();
  void CallAd();
  Routine ButtonsAnimations();
  Routine ButtonsMoveIn(Ref<Node> button);
  Routine OpenLevel_En(std::string name);
  Routine MoreClickedDelay();
};

}  // namespace shell
