#include "dentist/clinic.h"

// The gum injury, the swellings, the germs and the tartar.
namespace playthrough {
namespace {

void TreatAll(Player& player, const Thing& tool, const std::string& name, const Condition& done) {
  player.Step(tool.description() + " to each " + name, done, [&] {
    player.Wait(1.5f);  // for the hand to show the way
    player.Grab(tool);
    player.Carry(Thing::FirstLive(name));
    player.Wait(0.2f);
    player.Release();
    player.WaitUntil(!ChildOf(tool, name));
  });
}

// The tweezers' first grip keeps the suction and the oxygen in the tray until the last piece is
// out, so a slip that closes them on a piece puts the rinse off for good.
Condition TweezersBegun() {
  const std::vector<Thing> inDish = Thing::All("InDish");
  return Active("DishRing") || Active(inDish[0]) || Active(inDish[1]) || Active(inDish[2]);
}

void PullOutPieces(Player& player) {
  player.WaitUntil(Pulsing("Tweezers") || TweezersBegun());
  const std::vector<Thing> inDish = Thing::All("InDish");
  const Condition allOut = Active(inDish[0]) && Active(inDish[1]) && Active(inDish[2]);
  player.Step("pull the pieces out", allOut, [&] {
    player.Wait(1.5f);
    player.Grab("Tweezers");
    for (const char* piece : {"Troubles/1", "Troubles/2", "Troubles/3"}) {
      if (Thing("DishRing").IsActive() || !Thing(piece).IsActive()) continue;
      player.Carry(piece);
      player.Wait(0.6f);
    }
    player.Carry("Dish");
    player.Wait(0.2f);
  });
  player.WaitUntil(LevelComplete());
}

void PlayLevel2(Player& player) {
  player.Wait(1.5f);
  player.Apply("Scanner", "Sore", Active("Scan") || Active("GumInjuryPopup"));
  player.WaitUntil(Active("GumInjuryPopup"));
  TreatAll(player, "GreenScraper", "GreenDirt", Active("GelTube"));
  player.Expect(NoneShown(Thing::All("GreenDirt")));
  player.Apply("GelTube", "GelTarget", Active("Gel"));
  player.WaitUntil(Active("Stitch"));
  player.Step("sew the cut", Shows("Cut", "dentist/gum/cut_6"), [&] {
    player.Grab("Needle");
    while (Thing("Stitch").IsActive()) {
      const Thing point = Thing::FirstLive("Stitch");
      const Vec2 spot = point.Spot();
      player.CarryTo(spot);
      player.Wait(0.6f);
      if (point.Spot() == spot) break;  // the needle was not in the hand
    }
  });
  player.WaitUntil(!Active("GumInjuryPopup"));
  RinseAndBreathe(player, TweezersBegun());  // after the stitches
  PullOutPieces(player);
  player.Expect(!Active("Sore"));
}

void PlayLevel5(Player& player) {
  player.Step("drain the swellings", Pulsing("PuzzleBox") || Active("TeethPuzzle"), [&] {
    player.Wait(1.5f);
    if (Thing("InjectionTool").Parent().Name() != "Work") {
      player.Grab("InjectionTool");
      player.Carry(Thing::FirstLive("Swelling"));
      player.Wait(0.2f);
      player.Release();
      player.Wait(1.5f);
    }
    player.Tap("InjectionTool");
    player.WaitUntil(!ChildOf("InjectionTool", "Work"));
  });
  player.Expect(NoneShown(Thing::All("Swelling")));
  // After the drain, so that the puzzle's card hides the spit coming back. A stray tap on the
  // puzzle's box may open its card over the free tools first.
  RinseAndBreathe(player, Active("TeethPuzzle"));
  player.Step("open the puzzle", Active("TeethPuzzle"), [&] { player.Tap("PuzzleBox"); });
  player.Wait(1.5f);
  for (int i = 1; i <= 8; ++i) {
    const std::string piece = "/Piece" + std::to_string(i);
    player.Apply("Loose" + piece, "Slots" + piece, !TriggerLive("Slots" + piece));
  }
  player.WaitUntil(LevelComplete());
  player.Expect(!Active("Cracks"));
}

void PlayLevel6(Player& player) {
  player.Wait(1.5f);
  player.Apply("Microscope", "TongueSpot", Active("TongueScreen"));
  player.Step("squash the germs", !Active("Lens"), [&] {
    player.Wait(1.2f);
    if (Thing("Alive").IsActive()) player.Tap(Thing("Alive").Parent());
  });
  player.Expect(!Active("Alive"));
  RinseAndBreathe(player, TweezersBegun());
  PullOutPieces(player);
}

void ScrapeTartar(Player& player, bool withThePickFirst) {
  TreatAll(player, "GreenScraper", "GreenDirt", Pulsing("Scaler"));
  if (withThePickFirst) {
    // A slip with the scaler puts the pick to sleep for good.
    const Condition decided = ChildOf("Pick", "YellowDirt") || !Active("Pick") ||
                              !TriggerLive(Thing::All("YellowDirt")[0]) ||
                              ChildOf("Scaler", "YellowDirt");
    player.Wait(1.5f);
    player.Apply("Pick", "YellowDirt", decided);
  }
  TreatAll(player, "Scaler", "YellowDirt", LevelComplete());
  player.Expect(NoneShown(Thing::All("GreenDirt")));
  player.Expect(NoneShown(Thing::All("YellowDirt")));
}

const Level kLevel2(DentistClinic(), 2, PlayLevel2);
const Level kLevel5(DentistClinic(), 5, PlayLevel5);
const Level kLevel6(DentistClinic(), 6, PlayLevel6);
const Level kLevel8(DentistClinic(), 8, [](Player& player) { ScrapeTartar(player, true); });
const Level kLevel8Unbroken(DentistClinic(), 8, [](Player& player) { ScrapeTartar(player, false); },
                            {"scaler-first", {}, {}});

}  // namespace
}  // namespace playthrough
