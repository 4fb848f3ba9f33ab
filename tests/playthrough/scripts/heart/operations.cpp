/*
 * Plays heart levels 4, 5 and 9, each as a fixed sequence of turns. A tool can be used only once
 * the game hands it over, so the helpers that share a tool between passes wait for that first. A
 * step's body does one piece of the work and is repeated until the step's condition holds, so it
 * has to cope with whatever an earlier pass left behind.
 */
#include "heart/clinic.h"

namespace playthrough {
namespace {

// Takes `tip` to each spot in turn. It is picked up by `handle` for as long as that is unlocked.
void VisitAll(Player& player, const Thing& handle, const Thing& tip, const std::string& spot,
              float pause) {
  player.AwaitTurn(HandedOver(handle));
  // The spot is looked up anew on each pass, so the step ends when no spot of that name has a live
  // trigger left.
  player.Step("visit every " + spot, !TriggerLive(Thing::FirstLive(spot)), [&] {
    // Level 4 passes Clips with Clips/Held: once Clips is locked, the finger takes the held clip
    // itself. RibCutter is both handle and tip, so there the choice makes no difference.
    player.Grab(HandedOver(handle).holds() ? handle : tip);
    player.MoveFinger({0, 30});
    player.Carry(Thing::FirstLive(spot).Pinned(), {.tip = tip});
    player.Wait(pause);
  });
}

void StrokeDown(Player& player, const Thing& tool, const std::string& start, const Thing& line) {
  Place(player, tool, start);
  // One stroke need not fill the line: the drag is repeated until FillAmount reaches 1.
  player.Step("stroke " + tool.description(),
              {"the line is full", [&] { return line.FillAmount() >= 1; }}, [&] {
                player.Grab(tool);
                player.MoveFinger({0, -200}, 200);
                player.Shot("stroke");
              });
}

void PlayLevel4(Player& player) {
  Place(player, "Syringe", "InjectionCollider");
  player.TapUntil("Syringe", Active("Plaster"));
  StrokeDown(player, "Marker", "MarkerCollider", "MarkerLine");
  StrokeDown(player, "Scalpel", "KnifeCollider", "Blood");
  player.AwaitTurn(HandedOver("Tissue"));
  player.Step("wipe", !Shown("Blood"), [&] {
    player.Grab("Tissue");
    player.Rub("knife_blood", {70, 0}, 24);
  });
  VisitAll(player, "Clips", "Clips/Held", "ClipSpot", 0.1f);
  VisitAll(player, "RibCutter", "RibCutter", "RibSpot", 1);
  Place(player, "RibCage", "Handtray");
  player.WaitUntil(LevelComplete());
}

// Both sides of one turn of the organ tongs.
void MoveOrgans(Player& player, const std::string& target) {
  const Thing left = target + "_left", right = target + "_right", closed = "OrganTongs/ClosedTongs";
  player.AwaitTurn(HandedOver("OrganTongs"));
  // Both triggers may be dead while the tongs still hold the second organ, so the closed tongs
  // must be gone as well.
  const Condition done = !TriggerLive(left) && !TriggerLive(right) && !Active(closed);
  player.Step("move " + target, done, [&] {
    // Tongs left closed by an earlier pass are not grabbed again; that pass goes straight to the
    // tap.
    if (!closed.IsActive()) {
      player.Grab("OrganTongs");
      player.Carry(left.HasLiveTrigger() ? left : right);
      player.Wait(0.4f);
      player.Shot("holding");
    }
    if (closed.IsReachable()) player.Tap(closed);
    player.Wait(0.7f);
  });
}

void PlayLevel5(Player& player) {
  Place(player, "Spreader", "StrecherCollider");
  player.TapUntil("Handle", HandedOver("OrganTongs"));
  MoveOrgans(player, "JhilriCollider");
  MoveOrgans(player, "LungCollider");
  VisitAll(player, "Scissors", "Scissors", "VesselSpot", 1.2f);
  player.WaitUntil(LevelComplete());
}

const std::vector<Thing> kPipes{"Pipes/1", "Pipes/2", "Pipes/3", "Pipes/4"};

void ExchangeHearts(Player& player) {
  Place(player, "HeartTongs", "TongCollider");
  player.Wait(1.5f);
  player.Apply("HeartTongs", "Handtray",
               Active("HeartMachine/1") || ChildOf("HeartTongs", "Handtray"));
  player.Step("plug in the pipes", !TriggerLive(Thing::FirstLive("Socket")), [&] {
    for (const Thing& pipe : kPipes) {
      if (!pipe.IsActive()) continue;
      player.Wait(1);
      player.Grab(pipe);
      // The socket is chosen afresh for each pipe, so pipe 3 goes to whichever is the first live
      // one, not to a socket of its own number.
      player.Carry(Thing::FirstLive("Socket").Pinned());
      player.Wait(0.3f);
    }
  });
  Place(player, "Heart", "HeartParent");
  // The sockets are not counted: the step is over when the next tool, VeinThread, is handed over.
  player.Step("unplug the pipes", HandedOver("VeinThread"), [&] {
    for (const char* number : {"1", "2", "3", "4"}) {
      const Thing pipe = std::string("Sockets/") + number;
      if (pipe.IsReachable()) player.Tap(pipe);
    }
  });
  // Whether the finger holds VeinThread or, once that is locked, moving_sew, it is moving_sew that
  // must reach each point.
  VisitAll(player, "VeinThread", "moving_sew", "VeinPoint", 0.4f);
  Place(player, "HeartTongs", "TongMassageCollider");
}

void PlayLevel9(Player& player) {
  ExchangeHearts(player);
  MoveOrgans(player, "LungBack");
  Place(player, "RibCage", "SkeletonCut");
  MoveOrgans(player, "JhilriBack");
  player.TapUntil("Handle", HandedOver("CutThread"));
  VisitAll(player, "CutThread", "moving_stitchsew", "CutPoint", 0.4f);
  player.AwaitTurn(HandedOver("Medicine"));
  player.Apply("Medicine", "MedicineCollider", !TriggerLive("MedicineCollider"));
  VisitAll(player, "Bandage", "Bandage", "BandageSpot", 2);
  player.WaitUntil(LevelComplete());
}

const auto kLevel4 = WithEveryPatient(4, PlayLevel4);
const auto kLevel5 = WithEveryPatient(5, PlayLevel5);
const auto kLevel9 = WithEveryPatient(9, PlayLevel9);

}  // namespace
}  // namespace playthrough
