/*
 * Goes through the eye game's own menus from two starting scenes, each time as far as a chosen
 * patient's check-up. PressPlay must come first, because it ends in the carousel where
 * ChoosePatient begins.
 */
#include "script/script.h"

namespace playthrough {
namespace {

void PressPlay(Player& player, const std::string& menu, const std::string& carousel) {
  player.WaitUntil(InScene(menu));
  player.Wait(4);
  player.Shot("menu");
  player.Tap("Play");
  player.WaitUntil(InScene(carousel));
}

void ChoosePatient(Player& player, const char* arrow, int patient) {
  player.Tap(arrow);
  player.Wait(1);
  player.Shot("carousel");
  player.Tap("Patient" + std::to_string(patient));
  player.WaitUntil(InScene("GamePlayCommon"));
  // The choice must be stored as well as change the scene: tapping Patient4 has to leave 4 under
  // SelectedCharacter.
  player.Expect(
      {"the patient is stored", [=] { return StoredInt("SelectedCharacter") == patient; }});
  player.Wait(2.5f);
  player.Shot("check-up");
}

void FromTheSplash(Player& player) {
  player.Wait(3);
  player.Shot("splash");
  PressPlay(player, "MainScreen", "SelectionScreen");
  ChoosePatient(player, "Left", 4);
}

void FromTheNurse(Player& player) {
  PressPlay(player, "Mainmenu_Eye", "SelectionScene_Eye");
  ChoosePatient(player, "Right", 2);
}

const Script kStandalone("eye/standalone", {FromTheSplash}, {}, "Splash_Eye");
const Script kNurse("eye/standalone-nurse", {FromTheNurse}, {}, "Mainmenu_Eye");

}  // namespace
}  // namespace playthrough
