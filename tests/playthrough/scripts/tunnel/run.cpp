#include <algorithm>
#include <cmath>
#include <optional>

#include "script/script.h"

namespace playthrough {
namespace {

constexpr const char* kEvent = "LevelProgression_Tunnel";
// The game hears a tap anywhere: the right third turns right, the left third left, the middle
// shoots.
constexpr Vec2 kRight{620, 300};
constexpr Vec2 kLeft{100, 300};
constexpr Vec2 kMiddle{360, 300};

Condition Sent(const std::string& status, int times) {
  return {std::to_string(times) + " \"" + status + "\"",
          [=] { return EventCount(kEvent, status, "1") == times; }};
}

constexpr int kSlots = 8;

int SlotOf(float degrees) {
  const int slot = static_cast<int>(std::lround(degrees / 45));
  return ((slot % kSlots) + kSlots) % kSlots;
}

// What the rider can see ahead: the slot round the wall and how many rings ahead each thing is.
struct Sighting {
  Thing thing;
  int slot;
  int ringsAhead;
};

// The rings ahead of the rider, nearest first. Along the tube's axis, nearer rings show lower on
// the screen; those behind the rider show lower than it does.
std::vector<float> RingHeightsAhead() {
  const float rider = Thing("Rider").Position().y;
  std::vector<float> heights;
  for (const Thing& ring : Thing::All("Segment")) {
    if (ring.Position().y > rider - 1) heights.push_back(ring.Position().y);
  }
  std::ranges::sort(heights);
  return heights;
}

std::vector<Sighting> Ahead(const std::vector<std::string>& names) {
  const std::vector<float> rings = RingHeightsAhead();
  std::vector<Sighting> seen;
  for (const std::string& name : names) {
    for (const Thing& thing : Thing::All(name)) {
      if (!thing.IsActive()) continue;
      const float height = thing.Parent().Parent().Position().y;
      const auto at = std::ranges::find(rings, height);
      if (at == rings.end()) continue;
      seen.push_back({thing, SlotOf(thing.Degrees()), static_cast<int>(at - rings.begin())});
    }
  }
  return seen;
}

std::vector<Sighting> ThreatsAhead() { return Ahead({"Spiky", "Blob", "Knobbly"}); }

bool Blocked(const std::vector<Sighting>& threats, int slot, int rings) {
  return std::ranges::any_of(threats, [&](const Sighting& threat) {
    return threat.slot == slot && threat.ringsAhead <= rings;
  });
}

// Taps on the screen's thirds, or the arrow keys and space, which a keyboard's player steers by.
enum class Hands { Taps, Keys };

void TurnBy(Player& player, Hands hands, int by) {
  if (hands == Hands::Keys) return player.TapKey(by > 0 ? KeyName::Right : KeyName::Left);
  player.TapAt(by > 0 ? kRight : kLeft);
}

void Shoot(Player& player, Hands hands) {
  if (hands == Hands::Keys) return player.TapKey(KeyName::Space);
  player.TapAt(kMiddle);
}

// Rides by taps or by keys alone: it dodges the threats ahead, heads for a gem, and shoots the
// first threat that stands in its way, until it has taken a gem and shot a threat; then it rides
// straight on until it crashes.
class Ride {
 public:
  Ride(Player& player, Hands hands)
      : player_(player),
        hands_(hands),
        slot_(SlotOf(Thing("Rider").Degrees())),
        gemsAtStart_(StoredInt("ARCADE_COINS")) {}

  bool TookGem() const { return StoredInt("ARCADE_COINS") > gemsAtStart_; }
  bool ShotThreat() const { return shot_; }

  void Until(const Condition& done) {
    for (int frame = 0; !done.holds(); ++frame) {
      if (frame % 40 == 39) player_.Shot("riding");
      Look();
    }
  }

 private:
  void Turn(int by) {
    TurnBy(player_, hands_, by);
    slot_ = ((slot_ + by) % kSlots + kSlots) % kSlots;
    player_.Wait(0.15f);
  }

  void Look() {
    slot_ = SlotOf(Thing("Rider").Degrees());  // a stray tap may have turned it
    if (target_ && !target_->IsActive()) shot_ = true;
    const bool done = TookGem() && shot_;
    const std::vector<Sighting> threats = ThreatsAhead();
    if (!done && Blocked(threats, slot_, 2)) {
      if (!shot_ && !target_) {
        for (const Sighting& threat : threats) {
          if (threat.slot == slot_ && threat.ringsAhead <= 2) target_ = threat.thing;
        }
        Shoot(player_, hands_);
        player_.Wait(0.3f);
        return;
      }
      if (!target_ || target_->IsActive() == false || shot_) {
        for (const int by : {1, -1}) {
          if (!Blocked(threats, (slot_ + by + kSlots) % kSlots, 3)) {
            return Turn(by);
          }
        }
      }
    }
    if (!TookGem()) {
      for (const Sighting& gem : Ahead({"Gem"})) {
        for (const int by : {1, -1}) {
          const int slot = (slot_ + by + kSlots) % kSlots;
          if (gem.slot == slot && gem.ringsAhead >= 2 && !Blocked(threats, slot, gem.ringsAhead)) {
            return Turn(by);
          }
        }
      }
    }
    player_.Wait(1.f / 60);
  }

  Player& player_;
  Hands hands_;
  int slot_;
  int gemsAtStart_;
  std::optional<Thing> target_;
  bool shot_ = false;
};

// Does what each hint shows, right, left and the shot, until the last hint has gone. A stray
// tap may have taught a move already.
void LearnTheMoves(Player& player, Hands hands) {
  player.WaitUntil(Active("HintRight") || Active("HintLeft") || Active("HintShoot"));
  // As a child does, who waits to be shown: the hint fades in once the rider has turned round
  // from the menu and ridden straight on a moment, and stays until it is done. Stray taps while
  // it comes may teach the moves meanwhile, the shot among them.
  bool shootShown = false;
  for (int look = 0; look < 24; ++look) {
    shootShown = shootShown || Active("HintShoot").holds();
    player.Wait(0.05f);
  }
  player.Shot("the first hint");
  const Condition learnt{"the three moves are learnt", [&] {
                           const bool shown = Active("HintShoot").holds();
                           shootShown = shootShown || shown;
                           return shootShown && !shown;
                         }};
  player.Step("learn the three moves", learnt, [&] {
    const bool right = Active("HintRight").holds(), left = Active("HintLeft").holds();
    right || left ? TurnBy(player, hands, right ? 1 : -1) : Shoot(player, hands);
    player.Wait(0.3f);
    if (right) player.Shot("turned right");
  });
}

// From the crash to the menu: the run is counted as the `runs`th "Completed" and in the best, and
// the best of the runs so far is stored.
void BackToTheMenu(Player& player, int runs, int& best) {
  player.WaitUntil(Reachable("HomeButton"), 80);
  player.Expect(Sent("Completed", runs));
  player.Shot("game over");
  player.Expect({"the run is counted in the best", [] {
                   return std::to_string(StoredInt("BestScore")) == Thing("BestScoreText").Text() &&
                          StoredInt("BestScore") >= std::stoi(Thing("ScoreText2").Text());
                 }});
  best = std::max(best, std::stoi(Thing("ScoreText2").Text()));
  player.TapUntil("HomeButton", Reachable("Start"));
  player.Expect({"the best score is stored", [=] { return StoredInt("BestScore") >= best; }});
}

// A clumsy child's stray taps steer or shoot too, and can crash the rider before it has done what
// it set out to do; after this many runs it must have.
constexpr int kRunsAtMost = 4;

// Started from the menu, taught its three moves, ridden until it has taken a gem and shot a threat
// and then until a threat ends the run, and back at the menu with the best score stored. A run
// that crashes first is begun again from the menu, as a child would.
void RideAndCrash(Player& player, Hands hands) {
  player.WaitUntil(Reachable("Start"), 8);
  player.Shot("the menu");
  int best = 0;
  for (int runs = 1;; ++runs) {
    player.TapUntil("Start", !Reachable("Start"));
    player.Expect(Sent("Started", runs));
    if (runs == 1) {
      LearnTheMoves(player, hands);
      player.Wait(0.1f);
      player.Shot("a shot");
    }
    Ride ride(player, hands);
    const Condition reached{"a gem taken and a threat shot",
                            [&] { return ride.TookGem() && ride.ShotThreat(); }};
    ride.Until(Reachable("HomeButton") || reached);
    if (reached.holds() || runs == kRunsAtMost) {
      player.Expect({"a gem is taken", [&] { return ride.TookGem(); }});
      player.Expect({"a threat is shot", [&] { return ride.ShotThreat(); }});
      player.Shot("a gem and a shot");
      BackToTheMenu(player, runs, best);
      break;
    }
    player.Shot("crashed too soon");
    BackToTheMenu(player, runs, best);
  }
  player.Wait(1);
  player.Shot("back at the menu");
}

// A run is the game's one level: it begins at the hub's card and ends at the menu, whose home
// button leads back to the hub.
const Clinic& Tunnel() {
  static const Clinic clinic = ArcadeGame({
      .name = "tunnel",
      .order = 8,
      .card = "TunnelCard",
      .modeKey = "MODE_6_unlock",
      .event = kEvent,
      .eventLevel = [](int) { return "1"; },
      .keysAfter = [](int) { return Save{}; },
      .doneButton = "Main Menu UI/Home",
      .everyRunCompletes = true,
  });
  return clinic;
}

const Level kFirstRun(Tunnel(), 1, [](Player& player) { RideAndCrash(player, Hands::Taps); });

// Bought from the hub's mini-games, ridden once, and left for the hub.
void BuyAndRide(Player& player, Hands hands) {
  EnterHub(player);
  player.TapUntil("GamesCard", Active("MiniGames"));
  player.TapUntil("TunnelCard", InScene("Tunnel"));
  player.TimeFromHere();
  player.Expect({"the game is bought", [] { return StoredInt("MODE_6_unlock") == 1; }});
  RideAndCrash(player, hands);
  player.TimeNoMore();
  player.TapUntil("Main Menu UI/Home", InScene("ModeSelection"));
  player.Wait(1);
  player.Shot("the hub again");
}

const Script kRun("tunnel/run", {[](Player& player) { BuyAndRide(player, Hands::Taps); }},
                  {{"TotalCoins", 100}});
// Started by its button, then steered and shot by the keys alone.
const Script kKeys("tunnel/keys", {[](Player& player) { BuyAndRide(player, Hands::Keys); }},
                   {{"TotalCoins", 100}});

}  // namespace
}  // namespace playthrough
