#pragma once

#include <map>

#include "script/player.h"

// A script is registered by defining a Script or a Level at namespace scope.
namespace playthrough {

using Save = std::map<std::string, int>;
using Play = std::function<void(Player&)>;

// What the levels of a mode have in common. Its popup has a button "Done", and its selection
// screen one called "Hub".
struct Clinic {
  std::string name;  // "heart"
  int order;         // in the campaign
  std::string card;  // its node in the hub
  // For a mini-game: the hub's card that opens the panel its own card is on ("GamesCard").
  std::string panelCard = {};
  std::string modeKey;
  int price;
  std::string selectionScene;
  std::string event;
  // How `event` names level n.
  std::function<std::string(int level)> eventLevel = [](int level) {
    return "Level" + std::to_string(level);
  };
  // What finishing level n stores. The save for a level is made of those before it.
  std::function<Save(int level)> keysAfter;
  // From the selection screen to the press of the level's button. A game whose selection screen
  // is the hub is chosen by its card.
  std::function<void(Player&, int level)> choose = [](Player& player, int level) {
    player.Tap("Level" + std::to_string(level));
  };
  // Whether the level sends "Started".
  std::function<bool(int level)> announcesStart = [](int) { return true; };
  // What a level pays, once.
  int reward = 100;
  // For a clinic that sends no progress `event`: when its level is complete. The event counts are
  // then not checked.
  std::function<bool()> isComplete = {};
  // The popup's button that leads back to the selection.
  std::string doneButton = "Done";
  // The campaign plays every mode in `order` and must end with its purse: this many of its levels,
  // from the first, or all of them for 0.
  int campaignLevels = 0;
  // An arcade game, played by taps: the clumsy player also taps it at the wrong moments.
  bool isArcade = false;
  // An endless run, which every crash ends with "Completed": a run lost and begun again adds one
  // "Started" and one "Completed", and sends no "Failed".
  bool everyRunCompletes = false;
};

// A mini-game: its card is on the hub's games panel, it is bought for 100 and pays nothing, it is
// played by taps, and the campaign plays its first level.
inline Clinic ArcadeGame(Clinic game) {
  game.panelCard = "GamesCard";
  game.price = 100;
  game.selectionScene = "ModeSelection";
  game.reward = 0;
  game.campaignLevels = 1;
  game.isArcade = true;
  return game;
}

// What finishing a level stores in a clinic of `levels` levels whose keys end in `suffix`. Level
// 2's key is named after the level that earns it.
inline Save KeyEarnedBy(int level, int levels, const std::string& suffix) {
  if (level >= levels) return {};
  return {{"level_" + std::to_string(level == 1 ? 1 : level + 1) + "_unlock" + suffix, 1}};
}

// The road is played for it: splash, main screen, hub, selection, then `play`, which ends when the
// popup opens; then coins, keys and events are checked, and done leads back to the selection.
struct Level {
  // Another way through a level, named "<clinic>/<number>-<name>".
  struct Variant {
    std::string name;
    Save save;
    Play beforeChoosing;
  };

  Level(const Clinic& clinic, int number, Play play, Variant variant = {});

  Clinic clinic;
  int number;
  Play play;
  Variant variant;
};

// Each run is a new process on the same save, as a restart is.
struct Journey {
  std::string name;
  std::vector<Play> runs;
  Save save = {};
  std::string firstScene = {};  // loaded in place of the start scene, if given
};

// Any journey other than a level.
struct Script : Journey {
  Script(std::string name, std::vector<Play> runs, Save save = {}, std::string firstScene = "");
};

// From the start scene to the hub.
void EnterHub(Player& player);
// From the hub to the clinic's selection screen, buying the clinic if it is locked. A game whose
// selection screen is the hub is bought and its next level opened.
void EnterClinic(Player& player, const Clinic& clinic);

}  // namespace playthrough
