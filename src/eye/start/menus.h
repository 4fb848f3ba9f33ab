#pragma once

#include "services/links.h"
#include "shell/popups/exit.h"

namespace eye {

// Switches the effects on at every start, and the music at the first only.
class SplashManager_Eye final : public Component {
 private:
  void OnStart() override;
};

// What the two menus share: three buttons, the links and the start of the way out.
class StartMenu : public Component {
 public:
  void PlayButtonClick();
  virtual void RateUsBtn() = 0;
  void MoreGames() { services::OpenLink(services::Link::MoreGames); }
  void PrivacyClicked() { services::OpenLink(services::Link::PrivacyPolicy); }

  Ref<Node> playButton, rateButton, moreGamesButton;
  Ref<shell::Exit> exit;
  Ref<Node> loading;

 protected:
  void OnStart() override;
  virtual Routine Entrance() = 0;
  // From the moment that the screen is dark.
  virtual Routine Leave() = 0;

 private:
  Routine Play();
};

// The menu with the turning lens.
class MainMenu final : public StartMenu {
 public:
  void RateUsBtn() override { services::OpenLink(services::Link::StorePage); }
  void LenseAnimation();
  void CallAd() {}  // its ads come with the play button

  Ref<Node> rotatingLense;
  Ref<Text> lenseText;

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine Entrance() override;
  Routine Leave() override;
};

// The menu with the nurse and her lamp. It shows no ads.
class MainmenuManager final : public StartMenu {
 public:
  void RateUsBtn() override { OpenUrl(""); }
  void Restart();
  void callAds() {}

  Ref<Node> nurseGO;
  Ref<Image> imgOfLight;
  Picture spriteOfLightOn;

 private:
  Routine Entrance() override;
  Routine Leave() override;
};

}  // namespace eye
