/*
 * Plays heart levels 6, 7 and 8, where a tool is brought to its targets one at a time. BringToNext
 * serves one target per call, and the steps around it repeat until none is left. The tools come in
 * a fixed order, and each stage waits for a sign that its tool is ready: handed over, tagged for
 * moving, or simply active. The constants at the end bind these plays to their levels.
 */
#include <algorithm>

#include "heart/clinic.h"

namespace playthrough {
namespace {

using Things = std::vector<Thing>;

// Carries the tool to the first target that is left, and holds it there until it is taken.
void BringToNext(Player& player, const Thing& tool, const Things& targets) {
  const auto next = std::ranges::find_if(targets, &Thing::HasLiveTrigger);
  // With no live target left the tool is not even picked up, so a repeated pass does no harm while
  // the last target is still fading from view.
  if (next == targets.end()) return;
  player.Grab(tool);
  player.Carry(*next);
  player.WaitUntil(!TriggerLive(*next), 6);
}

// For a tool whose own trigger is off while it is busy.
void VisitAll(Player& player, const Thing& tool, const Things& targets) {
  player.Step(tool.description(), NoneLive(targets), [&] {
    // This wait is inside the step, so it is made again before each target, after the tool has
    // been busy with the last one.
    player.WaitUntil(TriggerLive(tool));
    BringToNext(player, tool, targets);
  });
}

void ClearArtery(Player& player, int artery) {
  // Artery 1 gives "CloseUp1/", which keeps the targets of the other close-ups out of the lists
  // below.
  const std::string closeUp = "CloseUp" + std::to_string(artery) + "/";
  player.AwaitTurn(Reachable("Artery0"));
  player.Step("choose an artery", !Active("Invitation"),
              [&] { player.Tap("Artery" + std::to_string(artery)); });

  const Things clots = Thing::All(closeUp + "Clot"), fat = Thing::All(closeUp + "Fat");
  for (const auto& [tool, targets] : {std::pair{"Vacuum", clots}, {"Laser", fat}}) {
    // A close-up with no live targets for this tool passes at once instead of waiting for a tool
    // that may not come.
    player.AwaitTurn(HandedOver(tool) || NoneLive(targets));
    // The step asks for targets out of sight, which is stricter than the dead triggers BringToNext
    // waits for.
    player.Step(tool, NoneShown(targets), [&, tool = tool, &targets = targets] {
      player.WaitUntil(HandedOver(tool));
      BringToNext(player, tool, targets);
    });
  }

  const Things sores = Thing::All(closeUp + "Sore");
  player.AwaitTurn(HandedOver("Dropper"));
  player.Step("Dropper", NoneShown(sores), [&] {
    // Only a dropper still tagged for moving is carried to a sore; otherwise the pass just taps
    // it.
    if (Thing("Dropper").Tag() == "MoveToolTag") BringToNext(player, "Dropper", sores);
    player.WaitUntil(Active("Dropper/TapHint"), 1);
    player.Tap("Dropper");
    player.Wait(1.2f);
  });
  player.WaitUntil(LevelComplete());
}

void ReplaceValve(Player& player) {
  const auto armed = [](const Thing& tool) { return Tagged(tool, "Move"); };
  const auto useOnValve = [&](const Thing& tool, const Condition& done) {
    // The second half lets the wait end if the tool's work is already done and it will not be
    // armed again.
    player.AwaitTurn(armed(tool) || done);
    player.Step(tool.description(), done, [&] {
      player.WaitUntil(armed(tool), 6);
      player.Grab(tool);
      player.Carry("damagedValve");
      // Losing the tag is the sign that the valve has taken the tool.
      player.WaitUntil(!armed(tool), 2);
    });
  };
  // Each tool counts as done when the next one is armed: spray, clip, scissor, tweezer.
  useOnValve("bottomSpray", armed("bottomClip"));
  useOnValve("bottomClip", armed("bottomScissor"));
  useOnValve("bottomScissor", armed("bottomTweezer"));

  player.AwaitTurn(armed("bottomTweezer"));
  // The tweezer has two places to go in one grip, the valve and then the side tray, so useOnValve
  // does not fit it.
  player.Step("bottomTweezer", ChildOf("bottomTweezer", "sideTray"), [&] {
    player.Grab("bottomTweezer");
    player.Carry("tweezerCollider");
    player.Wait(0.7f);
    player.Shot("valve lifted");
    player.Carry("sideTray");
  });
  useOnValve("bottomNewPipe", armed("needle"));

  player.AwaitTurn(armed("needle"));
  const Things points{"stitch1", "stitch2", "stitch3", "stitch4", "stitch5"};
  VisitAll(player, "needle", points);
  useOnValve("dropper", ChildOf("dropper", "damagedValve"));
  // VisitAll only proved that the five triggers are dead; the stitches themselves must still be in
  // view.
  for (const Thing& point : points) player.Expect(Shown(point));
  player.Step("squeeze", !Active("dropper/TapHint"), [&] { player.Tap("dropper"); });
  player.WaitUntil(LevelComplete());
}

void ConnectPipes(Player& player, const Things& pipes) {
  // The first pipe stands for the whole set, so the list must not be empty.
  player.AwaitTurn(Active(pipes[0]));
  const Things sockets = Thing::All("Socket");
  player.Step("connect the pipes", NoneLive(sockets), [&] {
    BringToNext(player, *std::ranges::find_if(pipes, &Thing::HasLiveTrigger), sockets);
  });
}

void BurnFat(Player& player) {
  player.AwaitTurn(Active("LaserFatBurner"));
  // Ring i tells whether patch i still needs burning. The lists must be in the same order, with at
  // least as many rings as patches, as the loop below counts patches only.
  const Things patches = Thing::All("Fat"), rings = Thing::All("LaserFatBurnerRings/Ring");
  player.Step("burn the fat", Active("InjectionTool"), [&] {
    player.Grab("LaserFatBurner");
    for (std::size_t i = 0; i < patches.size(); ++i) {
      if (!rings[i].IsActive()) continue;
      player.Carry(patches[i]);
      player.WaitUntil(!Active(rings[i]), 3);
    }
  });
}

void Inject(Player& player) {
  const Thing syringe = "InjectionTool";
  const Things swellings = Thing::All("Swelling");
  player.AwaitTurn(Active(syringe));
  player.Step("inject the swellings", NoneShown(swellings), [&] {
    // A syringe whose parent is a swelling is already seated from an earlier pass, and only the
    // push is left to do.
    if (syringe.Parent().Name() != "Swelling") {
      player.WaitUntil(Pulsing(syringe), 2);
      BringToNext(player, syringe, swellings);
      player.Wait(0.9f);
      player.Shot("syringe seated");
    }
    player.Grab(syringe);
    player.MoveFinger({0, 180}, 240);
  });
}

void RepairHeart(Player& player) {
  const Things pipes{"Pipe1", "Pipe2", "Pipe3", "Pipe4"};
  ConnectPipes(player, pipes);
  BurnFat(player);
  Inject(player);
  player.AwaitTurn(Active("GelTube"));
  VisitAll(player, "GelTube", Thing::All("Scratch"));
  player.AwaitTurn(Active("SprayCan"));
  VisitAll(player, "SprayCan", {"spray1", "spray2"});
  player.AwaitTurn(Active("Paddles"));
  // Each paddle has a single pad, so its step ends as soon as that one trigger is dead.
  VisitAll(player, "bluePaddle", {"bluePad"});
  VisitAll(player, "redPaddle", {"redPad"});

  player.AwaitTurn(Active("RemovalHints"));
  // The earlier steps ended on dead triggers; this checks that the scratches and both sprays are
  // gone from view too.
  player.Expect(NoneShown(Thing::All("Scratch")) && NoneShown({"spray1", "spray2"}));
  const Things hints = Thing::All("RemovalHints/TapHint");
  for (std::size_t i = 0; i < pipes.size(); ++i) {
    // Hint i belongs to pipe i, and its going out shows that the pull was taken.
    player.Step("pull " + pipes[i].description(), !Active(hints[i]), [&] { player.Tap(pipes[i]); });
  }
  player.WaitUntil(LevelComplete());
}

Play ClearingArtery(int artery) {
  // The number is captured by value because the returned play outlives this call.
  return [artery](Player& player) { ClearArtery(player, artery); };
}

// All three are level 6 and differ in the artery they tap; the second and third also carry a label
// to tell them apart.
const Level kLeftArtery(HeartClinic(), 6, ClearingArtery(0));
const Level kRightArtery(HeartClinic(), 6, ClearingArtery(1), {"right-artery", {}, {}});
const Level kLowerArtery(HeartClinic(), 6, ClearingArtery(2), {"lower-artery", {}, {}});
const auto kValve = WithEveryPatient(7, ReplaceValve);
const Level kRepair(HeartClinic(), 8, RepairHeart);

}  // namespace
}  // namespace playthrough
