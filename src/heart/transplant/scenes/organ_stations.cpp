/*
 * Builds the stations that work on the organs: the tongs that shift membranes and lungs, the
 * scissors, the tongs for the heart, and the heart machine with its pipes and hoses. Targets and
 * their marks go on the chest, while the tools get references to the organs that the room already
 * holds. The scissors and the machine both take their places from kVesselJoints, so a pipe's
 * socket lies exactly where a vessel was cut.
 */
#include "heart/common/first_mark.h"
#include "heart/transplant/hose.h"
#include "heart/transplant/hs_heart_machine.h"
#include "heart/transplant/scenes/cutter_station.h"
#include "heart/transplant/scenes/stations.h"
#include "heart/transplant/tools/hs_jhilri.h"
#include "heart/transplant/tools/hs_tongs.h"

namespace heart {
namespace {

// Where the tongs take hold on the right, turn by turn.
constexpr std::array<Vec2, kJhilriTurns> kGripPlaces{
    {{56, -20}, {80, -20}, {205, -20}, {250, -20}}};

// The machine's pipe number `number`, and the hose that leads to it.
Node& AddPipe(HS_HeartMachine& machine, Node& rack, Node& hoses, int number) {
  // The tip is the opposite of kPluggedIn, so when the pipe stands at kPluggedIn from a socket its
  // tip falls on the socket's middle. Odd numbers are blue and even ones red.
  constexpr int kLinks = 24;
  const Vec2 tip = -HS_HeartMachine::kPluggedIn;
  const char* colour = number % 2 ? "blue" : "red";
  Node& pipe = rack.Child(std::to_string(number)).At(HS_HeartMachine::kOffered - Vec2{0, 90});
  pipe.Tagged(kMoveToolTag).CircleTrigger(16, tip).WithBody().Hidden();
  // The trigger is a small circle at the tip, so only the tip can meet a socket, while this much
  // larger area below it is easy to press.
  pipe.WithHitArea({130, 170}, tip - Vec2{0, 50});
  // The ring that asks for a tap; one hand goes round them.
  AddMark(pipe.Child("TapHint").At(tip - Vec2{0, 50}).Hidden(), 40).SetActive(true);
  Node& nozzle = pipe.Sprite("Nozzle", Art(fmt::format("pipe_{}", colour))).At(tip);
  kit::Pulse(pipe, 1.05f).SetEnabled(false);
  pipe.Add<MachinePipe>().machine = machine;
  PointerEvents& pointer = pipe.Pointer();
  // One machine listens to all its pipes, so each listener carries a reference to the pipe it was
  // touched on.
  pointer.onBeginDrag.Add(machine, &HS_HeartMachine::PipeBeginDrag, Ref(pipe));
  pointer.onDrag.Add(machine, &HS_HeartMachine::PipeDrag, Ref(pipe));
  pointer.onEndDrag.Add(machine, &HS_HeartMachine::PipeEndDrag, Ref(pipe));
  pointer.onDown.Add(machine, &HS_HeartMachine::PipeClick, Ref(pipe));

  // Pipes 1 to 4 get hoses at x -75, -25, 25 and 75, evenly about the middle.
  Node& hose = hoses.Child("Hose").At(-125 + 50 * number, 110);
  // The hose's end is a child of the nozzle, so it follows the pipe wherever that is dragged.
  hose.Add<Hose>().end = nozzle.Child("Tail").At(0, -100);
  for (int i = 0; i < kLinks; ++i)
    hose.Sprite("Link", Art(fmt::format("hose_{}", colour))).Hidden();
  return pipe;
}

}  // namespace

// Serves two turns, firstTurn and the one after it, so firstTurn must not be the last turn.
// Targets are made for every turn, but only the first turn's group is active, which keeps the
// others from catching the tongs early.
void AddOrganTongs(const OperatingRoom& room, int holder, int firstTurn) {
  std::array<Ref<Node>, kJhilriTurns> groups;
  std::array<Nodes, kJhilriTurns> hints;
  for (int turn = 0; turn < kJhilriTurns; ++turn) {
    groups[turn] = room.onChest.Child(fmt::format("Turn{}", turn));
    groups[turn]->SetActive(turn == firstTurn);
  }
  for (const JhilriMove& move : kJhilriMoves) {
    // The places are given for the right, and a left move negates x: {56, -20} becomes {-56, -20}.
    const Vec2 place = kGripPlaces[move.turn] * Vec2{move.left ? -1 : 1, 1};
    Node& target = groups[move.turn]->Child(move.target).At(place).BoxTrigger({84, 150});
    hints[move.turn].push_back(AddMark(target, 46));
  }

  const ToolLook look = LookOf("OrganTongs", "forceps", {40, -kJhilriHeight}, 196);
  // Takes the first child of the turn's group, so the loop that makes the targets has to run
  // before this.
  auto& tongs = AddTool<HS_Jhilri>(room.manager, holder, look, groups[firstTurn]->ChildAt(0));
  tongs.turn = JhilriTurn(firstTurn);
  tongs.turnHints = hints;
  tongs.jhilri_inpos = tongs.moving_tool->Sprite("ClosedTongs", Art("forceps_closed")).Hidden();
  tongs.HintLeft = AddTapHint(room.onChest, {});
  tongs.HintRight = AddTapHint(room.onChest, {});
  kit::HintArrow(*tongs.HintLeft, 180).At(-100, -60);
  kit::HintArrow(*tongs.HintRight, 0).At(130, 20);

  auto& organs = tongs.node().Add<HS_JhilriAnimation>();
  organs.tray_jhilri = tongs;
  organs.targets = groups;
  organs.jhilri_left = room.organs.leftMembrane;
  organs.jhilri_right = room.organs.rightMembrane;
  organs.lung_left = room.organs.leftLung;
  organs.lung_right = room.organs.rightLung;
  // The closed tongs have their own hit area and start hidden, so they can be tapped only once
  // they are shown.
  tongs.jhilri_inpos->WithHitArea({220, 320}, {0, -120});
  tongs.jhilri_inpos->Pointer().onDown.Add(organs, &HS_JhilriAnimation::JhilriClick);

  // The same holder serves the next turn, under the number that is asked for then.
  const int again = firstTurn == kMembranesOff ? 6 : 10;
  // Copies the entry that AddTool filled for the holder, so it must come after that call. With
  // holder 5, the turn after kMembranesOff is found under 6, and otherwise the next one is found
  // under 10.
  room.manager.tools[again] = room.manager.tools[holder];
  room.manager.Drag_hintPointer[again] = groups[firstTurn + 1]->ChildAt(0);
}

void AddScissors(const OperatingRoom& room, int holder) {
  const Spots vessels = AddSpots(room.onChest, "VesselSpot", HS_Scissor::kTraits.spotTag,
                                 kVesselJoints, Art("vessel_cut"));
  auto& scissors = AddCutter<HS_Scissor>(room, holder, "Scissors", "scissors", vessels);
  scissors.heartParent = room.onChest.Child("CutEnds");
  scissors.stoppedHeart = Art("heart_resting");
}

void AddHeartTongs(const OperatingRoom& room, int holder) {
  Node& oldHeart =
      room.onChest.Child(HS_Tongs::kHeartTarget).At(kHeartPlace).BoxTrigger({150, 150});
  // Centred at {0, -45} + {15, -32} = {15, -77}, this box overlaps the old heart's. Its trigger
  // starts off so that the tongs cannot meet it on their first landing; they are given the
  // collider below.
  Node& newHeart = room.onChest.Child(HS_Tongs::kMassageTarget)
                       .At(kHeartPlace + Vec2{15, -32})
                       .BoxTrigger({150, 150});
  SetTrigger(newHeart, false);

  // They work mirrored.
  const Vec2 tip = TipFor(HS_Tongs::kGrip) * Vec2{-1, 1};
  auto& tongs =
      AddTool<HS_Tongs>(room.manager, holder, LookOf("HeartTongs", "tongs", tip, 20), oldHeart);
  tongs.hints = {AddMark(room.onChest, 100).At(kHeartPlace)};
  tongs.tong_inpos = tongs.moving_tool->Sprite("ClosedTongs", Art("tongs_closed")).Hidden();
  tongs.tong_inpos->Add<ScaleTweener>(
      Uniform(1), Vec3{0.8f, 1, 1},
      TweenerOptions{
          .time = 0.25f, .ease = Ease::InOutSine, .loop = Loop::PingPong, .enabled = false});
  tongs.bad_heart = room.organs.heart;
  tongs.TongMassgeHeartCollider = newHeart.Require<Collider>();
}

void AddHeartMachine(const OperatingRoom& room) {
  // Whole on the screen, clear of its right and bottom edges.
  constexpr Vec2 kShown{190, -466};
  constexpr Vec2 kHidden{620, -466};
  Node& node = room.machines.Child("HeartMachine").At(kHidden);
  auto& machine = node.Add<HS_HeartMachine>();
  node.Add<HS_Pipes>();
  machine.tween = node.Add<PositionTweener>(
      kHidden, kShown, TweenerOptions{.time = 0.3f, .ease = Ease::OutSine, .enabled = false});
  // Made before the cabinet, the hoses run behind it, while the pipes, made later, lie over it.
  Node& hoses = node.Child("Hoses");
  node.Sprite("Cabinet", Art("machine"));
  machine.machine_img = node.Sprite("Screen", Art("screen_flat")).At(0, 36).image();
  machine.machineSprites = {Art("screen_beat_1"), Art("screen_beat_2")};

  // Cancels kOffered, so an offered pipe stands at {-20, 110} on the machine. A new pipe starts 90
  // lower, at {-20, 20}.
  Node& rack = node.Child("Pipes").At(Vec2{-20, 110} - HS_HeartMachine::kOffered);
  Node& sockets = room.onChest.Child("Sockets");
  sockets.Add<FirstMarkShows>();
  for (const Vec2 joint : kVesselJoints) {
    Node& socket = sockets.Child("Socket").At(joint).Tagged(HS_HeartMachine::kSocketTag);
    machine.pipe_hints.push_back(AddMark(socket.BoxTrigger({70, 64})));
    // The size is read before the new pipe is appended, so the numbers run from 1 to 4 and each
    // pipe shares its index with its socket's mark.
    machine.pipes.push_back(AddPipe(machine, rack, hoses, machine.pipes.size() + 1));
  }
  machine.Drag_hintPointer = sockets.ChildAt(0);

  Nodes tapHints;
  // Child 0 is the tap hint, because AddPipe makes it before the nozzle; that order must hold.
  for (const Ref<Node>& pipe : machine.pipes) tapHints.push_back(pipe->ChildAt(0));
  AddTapGuide(room.machines, std::move(tapHints));
}

}  // namespace heart
