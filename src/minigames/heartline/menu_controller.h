#pragma once

#include "engine/engine.h"

namespace heartline {

// The game scene's menu: the sound switch of both panels, replay, home, the revive panel, and
// whether a level is in play, which the obstacles' sensor reads.
class MenuController : public Component {
 public:
  // The first live one; a later one does not replace it.
  static MenuController* Instance() { return instance_.get(); }

  // Shows the stored switch on both buttons and sets the volume of the whole app from it, which
  // stays in force in every other mode.
  void SetSoundButton();
  void ChangeSound();
  // Veils the scene in `fadeColor` under the end panel's card, which stays whole above it, as the
  // panel's shade lifts; lays the scene anew under both, then clears the veil and the card in
  // turn from over the new vein before its start card comes.
  void Replay();
  void GoHome(std::string name);
  void Leaderboard();
  void ShowRevvivvePanal();
  void HideRevvivvePanal();

  bool UpCollion = false;  // which way a revive throws the heart
  Color fadeColor = Color::Hex(0xffffff);
  Ref<Image> soundButtonStart;
  Ref<Image> soundButtonEnd;
  Picture soundOn;
  Picture soundOff;
  Ref<Node> RevivePanal;
  // The end panel's card, which a replay keeps above its cover.
  Ref<Node> endCard;
  // The end panel's shade, which lifts under the replay's veil.
  Ref<Node> endShade;
  bool GameInPlay = false;

 private:
  static inline Ref<MenuController> instance_;

  void OnCreate() override;
  void OnStart() override { SetSoundButton(); }
};

// The light red blush that the game opens under from the logo: the logo and then the vein show
// through it, bright, and no picture is blank.
Color Blush();
// The light pink the vein takes under that blush as the game opens: a replay veils the level that
// ended in it, lightly, until the level comes back.
Color ReplayPink();

// The logo scene, which fades in red into the game after 1.5 s.
class LogoScene : public Component {
 public:
  static constexpr float kShowsFor = 1.5f;

  void StartGame();

 private:
  void OnStart() override { CallAfter(kShowsFor, &LogoScene::StartGame); }
};

}  // namespace heartline
