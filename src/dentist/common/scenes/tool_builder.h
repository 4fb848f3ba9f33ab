#pragma once

#include "dentist/common/drag_tool.h"

namespace dentist {

struct ToolLook {
  std::string name;
  Picture inTray;
  Picture held = {};
  Picture working = {};
  Vec2 tip = {0, 0};  // of the held picture: the middle of the trigger
  Vec2 tipSize = {44, 44};
  Vec2 grabSize = {140, 180};
};

// A picture that can be grabbed, with a pulse and a trigger that are both off.
Node& AddToolNode(Node& parent, const ToolLook& look);
// Gives the tool its pictures and binds its pointer handlers.
void WireTool(DragTool& tool, const ToolLook& look);

template <class Tool>
Tool& AddDragTool(Node& parent, Vec2 place, const ToolLook& look) {
  Tool& tool = AddToolNode(parent, look).At(place).template Add<Tool>();
  WireTool(tool, look);
  return tool;
}

// A hidden node that bursts into sparkles and goes on twinkling whenever it is shown.
Node& AddFinishParticle(Node& parent, Vec2 place, Vec2 area = {140, 120});

// A hand that leads from `tool` to a target with that tag whenever it is `wanted`, which is asked
// only while the tool is active. With no such target waiting, it taps on the tool.
void AddGuideHand(Node& parent, Node& tool, std::string targetTag, std::function<bool()> wanted);
// Wanted while the tool waits in the tray, and no other is at work.
void AddGuideHand(Node& parent, DragTool& tool, std::string targetTag);

}  // namespace dentist
