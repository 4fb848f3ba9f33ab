#include <algorithm>
#include <glm/geometric.hpp>

#include "eye/clinic.h"

namespace playthrough {
namespace {

void TapAnswer(Player& player, const std::string& panel, const std::string& picture) {
  for (const Thing& answer : Thing::All(panel + "/Answer")) {
    if (answer.Picture() == picture) return player.Tap(answer);
  }
}

// A step for each star, so that a fumbling player fumbles all the way through.
void AnswerAll(Player& player, const std::string& panel, const std::function<void()>& answer) {
  player.WaitUntil(Active(panel));
  // A new player looks first, until the hand shows the way.
  player.WaitUntil(Shown(panel + "/Hand"), 12);
  player.Wait(1.6f);
  for (const Thing& star : Thing::All(panel + "/Earned")) {
    player.Step("earn " + star.description(), Shown(star), answer);
  }
}

void ReadNumbers(Player& player) {
  AnswerAll(player, "Numbers", [&] {
    player.Wait(0.5f);
    player.WaitUntil(Shown("Numbers/Board"));
    const std::string board = Thing("Numbers/Board").Picture();
    TapAnswer(player, "Numbers", "eye/numbers/" + board.substr(board.rfind('_') + 1));
    player.Wait(0.7f);
  });
}

void ReadLetters(Player& player) {
  AnswerAll(player, "Letters", [&] {
    player.Wait(1.1f);
    for (const Thing& letter : Thing::All("Chart/Letter")) {
      if (letter.IsShown() && glm::distance(letter.Position(), Thing("Stick").Position()) < 4) {
        return TapAnswer(player, "Letters", "eye/letters/" + letter.Text());
      }
    }
  });
}

// The ends that belong together look alike. Every other wire is joined from the right.
void JoinWires(Player& player) {
  player.WaitUntil(Reachable("Ends/1"));
  player.Wait(3);
  const Thing ends("Ends");
  for (int joined = 0; joined < 6; ++joined) {
    std::vector<Thing> pair;
    for (int i = 0; i < ends.ChildCount(); ++i) {
      const Thing end = ends.Child(i);
      if (end.IsShown() && (pair.empty() || end.Picture() == pair[0].Picture()))
        pair.push_back(end);
    }
    if (pair.empty()) return;
    if (joined % 2 == 1) std::ranges::reverse(pair);
    player.Step("join " + pair[0].Name(), !Shown(pair[0]), [&] {
      player.Grab(pair[0]);
      player.Carry(pair.at(1), {.tip = Thing("Streak")});
    });
  }
}

const Level kNumbers(EyeClinic(), 4, ReadNumbers);
const Level kLetters(EyeClinic(), 5, ReadLetters);
const Level kWires(EyeClinic(), 6, JoinWires);

}  // namespace
}  // namespace playthrough
