#pragma once

#include "foot/tool_dirt/legs.h"
#include "foot/tool_dirt/move_tool_controller.h"
#include "foot/tool_dirt/support.h"

namespace foot::tool_dirt {

enum Side { kLeft = 0, kRight = 1 };

// Where each tool rests, its tip near the foot of the tray at the bottom left, which stands round
// it.
inline const Vec2 kSlotPlace{-262, -474};
inline const Vec2 kTrayPlace{-248, -322};

// A picture that lies in the tray as a tool does, waiting for its turn: the tray shows while it
// does.
class ShownInTray final : public Component {};

// A scene of these levels: the patient above, the leg in view, each leg's tools, and the rest.
struct LegRoom {
  Ref<Node> canvas;
  Ref<ManagerLegsSwipe> manager;
  Ref<GamePlayManager> patient;
  std::array<Ref<Node>, 2> legs;
  std::array<Ref<Node>, 2> tools;
  Ref<Node> overlay;  // above the tools: particles and popups
  int skin = 1;       // the patient's colours, 1 to 5

  Node& Leg(Side side) const { return *legs[side]; }
};

// `level` is the button's number; `patient` is the patient's index, 0 and 1 women, 2 and 3 men.
LegRoom BuildLegRoom(Scene& scene, int level, int patient);

struct DirtLook {
  std::string name;
  std::string tag;
  Picture picture;
  Vec2 place;
  // Smaller than the picture, so that a tool touches it with its working end on the patch.
  Vec2 trigger = {40, 40};
};
// A sore that the swab wipes takes its touch on a strip across its middle, so that the swab's head
// stays on the sore through each stroke that leaves the strip and comes back.
inline const Vec2 kSoreTrigger{40, 22};

// A dirt on a leg: its trigger, its support and its picture as the first child. Places are for the
// left leg, and are mirrored on the right.
Node& AddDirt(const LegRoom& room, Side side, const DirtLook& look);

// From where a tool rests to its slot's middle: the place a tool leaves for, in its slot's frame.
inline const Vec2 kHomeOffset{-MoveTool_Controller::kOutPosition.x,
                              -MoveTool_Controller::kOutPosition.y};

struct ToolLook {
  std::string name;
  Picture picture;
  Vec2 tipSize = {44, 44};
  // Of the tool's grip, from its tip, for the pointer.
  Vec2 grabOffset = {50, 90};
  Vec2 grabSize = {150, 220};
  float handAngle = 0;
  // A slot placed this far from the tray, with the tool resting in the tray all the same. A tool
  // that leaves goes to one place in its slot's frame; by default the slot lies so that this place
  // is where the tool rests, and a used tool goes home into its tray, never off the screen.
  Vec2 slotOffset = kHomeOffset;
  // A wide tool rests this far along the tray, clear of the screen's edge.
  Vec2 restShift = {0, 0};
  // The tag of what it treats, for the hand that shows the way.
  std::string target = {};
};

struct ToolParts {
  Ref<Node> slot;
  Ref<Node> node;
  Ref<MoveTool_Controller> controller;
  Ref<NextToolScript> next;
};

// A tool in a slot of its own in the leg's tray. The first of a leg lies in its slot and may be
// used; the others wait off the screen until they are handed "MoveIn".
ToolParts AddTool(const LegRoom& room, Side side, const ToolLook& look, bool first);

template <class Script>
Script& AddToolWith(const LegRoom& room, Side side, const ToolLook& look, bool first) {
  const ToolParts parts = AddTool(room, side, look, first);
  auto& script = parts.node->Add<Script>();
  script.GO_gameplayManager = room.patient->node();
  return script;
}

// Each tool hands over to the next with "MoveIn"; the first leg's last hands over to the manager
// with "Move".
void Chain(const std::vector<Ref<Node>>& tools);
// Once `before` is done and has faded from the tray, a picture of `tool` lies in its place until
// `tool` is handed in there, so that the tray never stands empty between the two.
void WaitInTray(Node& tool, Node& before);
void HandOverToOtherLeg(const LegRoom& room, Node& lastTool);

// A ring that marks where a tool goes shows only once that tool has come, so that it marks
// nothing before.
void ShowOnTurnOf(Node& ring, Node& tool);

// A glowing ring that points at a dirt until its tool starts on it.
Node& AddHint(Node& dirt);

}  // namespace foot::tool_dirt
