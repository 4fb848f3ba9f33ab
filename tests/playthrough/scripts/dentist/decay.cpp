/*
 * Plays dentist level 3 in two runs, one for each hole. Treat builds the play: replace the black
 * tooth, mix the paste and brush, rinse, then drill and fill the hole it was given. The order
 * matters, since each stage waits for tools or panels to be ready.
 */
#include "dentist/clinic.h"
#include "dentist/paste.h"

namespace playthrough {
namespace {

void ReplaceTooth(Player& player) {
  player.Apply("Pliers", "BlackTooth", !Active("BlackTooth"));
  player.Apply("Pliers", "BlackDirtTray", Active("BlackDirtTray/Dirt"));
  player.Apply("5Teeth", "Gap", Shown("Gap"));
}

void BrushTeeth(Player& player) {
  player.Step("fetch the paste", Active("ToothPastePanel"), [&] {
    player.WaitUntil(Pulsing("Brush"));
    player.Tap("Brush");
  });
  MixPaste(player);
  for (const Thing& film : Thing::All("Yellow")) {
    player.Step("brush " + film.description(), !Shown(film), [&] {
      player.Grab("Brush");
      player.Rub(film, {50, 0}, 30);
    });
  }
}

// Either hole drilled opens the medicines' close-up over the free tools.
Condition Drilled() { return !TriggerLive("Troubles4/1") || !TriggerLive("Troubles4/2"); }

void FillCavity(Player& player, const Thing& hole) {
  // Either hole ends the step, whichever was aimed at, because the doses all go to the same
  // opening.
  player.Step("drill", Drilled(), [&] {
    player.WaitUntil(Pulsing("Drill"));
    player.Grab("Drill");
    player.Carry(hole);
    player.Wait(0.3f);
  });
  player.WaitUntil(Active("DoseTray"));
  for (const char* dose : {"GreenMedicine", "PurpleMedicine", "Capsule"}) {
    // A dose already gone counts as given, so a quick one is not fetched again.
    player.Apply(dose, "Opening", ChildOf(dose, "Tooth") || !Active(dose));
    player.WaitUntil(!Active(dose));
  }
}

Play Treat(const char* hole) {
  // Only the pointer is copied, so the name must outlive the play, as a string literal does.
  return [hole](Player& player) {
    ReplaceTooth(player);
    BrushTeeth(player);
    RinseAndBreathe(player, Drilled());  // a slip with the drill may begin the filling first
    FillCavity(player, hole);
    player.WaitUntil(LevelComplete());
    player.Expect(!Active("Cavity") && !Active("Yellow"));
  };
}

const Level kDecay(DentistClinic(), 3, Treat("Troubles4/1"));
const Level kOtherHole(DentistClinic(), 3, Treat("Troubles4/2"), {"other-hole", {}, {}});

}  // namespace
}  // namespace playthrough
