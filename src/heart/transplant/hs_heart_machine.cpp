/*
 * Takes the pipes through a chain of steps: the machine's arrival offers the first, each
 * connection offers the next, and the last one starts the pump and exchanges the heart. After
 * ChangePipeTags each tap removes a pipe, and the last tap sends the machine away and enables tool
 * 9. Tags decide which handlers respond: drags need kMoveToolTag, taps need kClickToolTag, and an
 * untagged pipe ignores both.
 */
#include "heart/transplant/hs_heart_machine.h"

#include "heart/common/constans.h"
#include "heart/common/sounds.h"
#include "heart/transplant/hs_handtray.h"
#include "heart/transplant/tools/tray_tool.h"

namespace heart {

Routine HS_HeartMachine::BringMachine(float delay) {
  co_await Seconds(delay);
  tween->PlayForward();
  co_await Seconds(0.3f);
  BringPipe(0);
}

void HS_HeartMachine::BringPipe(int index) {
  Node& pipe = *pipes[index];
  pipe.SetActive(true);
  MoveTo(pipe, kOffered, {.time = 0.35f, .local = true});
  pipe.Require<ScaleTweener>().SetEnabled(true);
  if (index == 0) _manager->ShowTheWay(pipe.ChildAt(0), *Drag_hintPointer);
}

void HS_HeartMachine::PipeBeginDrag(Ref<Node> pipe) {
  if (pipe->tag != kMoveToolTag) return;
  SetShown(pipe_hints, true);
  _manager->NotePickUp();
  // The pipe may be picked up while it is still sliding in, and that tween would pull against the
  // pointer. The pulse can stop at any size, hence the reset of the scale.
  StopTweens(*pipe);
  pipe->Require<ScaleTweener>().SetEnabled(false);
  pipe->SetLocalScale(Uniform(1));
}

void HS_HeartMachine::PipeDrag(Ref<Node> pipe) {
  if (pipe->tag == kMoveToolTag) pipe->SetPosition(PointerWorld({-150, 150}));
}

void HS_HeartMachine::PipeEndDrag(Ref<Node> pipe) {
  if (pipe->tag == kMoveToolTag) KeepInReach(*pipe);
}

void HS_HeartMachine::Connect(Node& pipe, Node& socket) {
  LogDebug("Pipe Collision");
  pipe.SetParent(socket);
  // From here on PipeDrag and PipeEndDrag ignore the pipe, so a finger that still holds it can't
  // pull it off the socket.
  pipe.tag = kUntagged;
  pipe.Require<ScaleTweener>().SetEnabled(false);
  pipe.SetLocalScale(Uniform(1));
  SetTrigger(pipe, false);
  UseUp(socket, 0);
  MoveTo(pipe, kPluggedIn, {.time = 0.1f, .local = true});
  // Names count from 1 and indexes from 0, so a pipe's number is the index of the next one: of
  // four pipes, "1" brings pipes[1] and "4" starts the pump. A name that doesn't begin with a
  // number makes std::stoi throw.
  const int number = std::stoi(pipe.name);
  if (number == std::ssize(pipes)) {
    StartPumping(*socket.Parent());
  } else {
    BringPipe(number);
  }
  _manager->StartRoutine(&HS_Tools::Pop, Ref(pipe));
  Sounds().PlayCollisionSound();
}

void HS_HeartMachine::StartPumping(Node& sockets) {
  CallEvery(0.5f, 0.5f, &HS_HeartMachine::heartbeat_start);
  HS_Handtray& tray = *Find<HS_Handtray>();
  tray.ChangeHeart();
  _manager->PlayFinishParticles(sockets, {0, -50});
  if (Constans::GP_NO == 5) {
    _manager->OpenPopup();
  } else {
    tray.StartRoutine(&HS_Handtray::BringTray, 0.2f);
  }
}

Routine HS_HeartMachine::heartbeat() {
  for (const Picture& frame : machineSprites) {
    if (frame) machine_img->picture = frame;
    co_await Seconds(0.05f);
  }
}

void HS_HeartMachine::ChangePipeTags() {
  for (const Ref<Node>& pipe : pipes) {
    pipe->tag = kClickToolTag;
    pipe->ChildAt(0).SetActive(true);
  }
}

void HS_HeartMachine::PipeClick(Ref<Node> pipe) {
  if (pipe->tag != kClickToolTag) return;
  pipe->tag = kUntagged;
  pipe->SetParent(node());
  pipe->ChildAt(0).SetActive(false);
  TweenOptions swing{.time = 0.2f, .ease = Ease::Linear, .local = true};
  RotateTo(*pipe, {0, 0, -300}, swing);
  // Set after RotateTo has taken its options, so only the move hides the pipe when it ends.
  swing.onComplete = Bind(*pipe, &Node::SetActive, false);
  MoveTo(*pipe, {100, -800}, swing);
  Sounds().PlayCollisionSound();
  if (++Find<HS_Pipes>()->pipe_no == std::ssize(pipes)) {
    StartRoutine(&HS_HeartMachine::MachineBack, 0.2f);
  }
}

Routine HS_HeartMachine::MachineBack(float delay) {
  co_await Seconds(delay);
  tween->PlayReverse();
  _manager->EnableTool(9);
}

void MachinePipe::OnTriggerBegin(Node& other) {
  // The flag is set only once the tag has matched, so brushing against something else doesn't use
  // up the pipe's single connection.
  if (other.tag != HS_HeartMachine::kSocketTag || std::exchange(isConnected, true)) return;
  machine->Connect(node(), other);
}

}  // namespace heart
