#pragma once

#include "heart/transplant/hs_tools.h"

namespace heart {

// How many pipes have been taken off again.
class HS_Pipes : public Component {
 public:
  int pipe_no = 0;
};

// The heart-lung machine. It offers its pipes one by one, runs while the heart is exchanged, and
// leaves when they have all been tapped off.
class HS_HeartMachine : public Component {
 public:
  static constexpr std::string_view kSocketTag = "PippeColliderTag";  // child 0 is its hint
  static constexpr Vec2 kOffered{300, 0};                             // in the pipes' parent
  static constexpr Vec2 kPluggedIn{-50, -167};

  Routine BringMachine(float delay);
  void BringPipe(int index);
  void PipeBeginDrag(Ref<Node> pipe);
  void PipeDrag(Ref<Node> pipe);
  void PipeEndDrag(Ref<Node> pipe);
  void Connect(Node& pipe, Node& socket);
  // Lets the pipes be tapped off.
  void ChangePipeTags();
  void PipeClick(Ref<Node> pipe);

  Ref<Image> machine_img;  // its screen
  std::array<Picture, 2> machineSprites;
  Ref<Tweener> tween;
  std::vector<Ref<Node>> pipes;  // named "1" to "4", hidden until offered; child 0 is the tap hint
  std::vector<Ref<Node>> pipe_hints;
  Ref<Node> Drag_hintPointer;  // the socket that the hand shows

 private:
  void OnStart() override { _manager = Find<HS_Tools>(); }
  void StartPumping(Node& sockets);
  void heartbeat_start() { StartRoutine(&HS_HeartMachine::heartbeat); }
  Routine heartbeat();
  Routine MachineBack(float delay);

  Ref<HS_Tools> _manager;
};

// One of the machine's pipes. It plugs into the first free socket that it touches.
class MachinePipe : public Component {
 public:
  Ref<HS_HeartMachine> machine;

 private:
  void OnTriggerBegin(Node& other) override;

  bool isConnected = false;
};

}  // namespace heart
