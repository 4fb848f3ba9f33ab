#pragma once

#include "heart/common/scenes/tool_tray.h"
#include "heart/popups/hs_popup_manager.h"
#include "heart/popups/popup_tools.h"
#include "heart/transplant/scenes/operating_room.h"

namespace heart::close_up {

void AddHeartBlock(const OperatingRoom& room, HS_PopupManager& popups);
void AddAorticValve(const OperatingRoom& room, HS_PopupManager& popups);
void AddHeartRepair(const OperatingRoom& room, HS_PopupManager& popups);

// What the three operations are built from.

inline Picture Art(std::string_view name) { return fmt::format("heart/popups/{}", name); }

// A hidden screen that covers the room: a window for the heart, the sleeping child and the tray.
struct Stage {
  Node& root;
  kit::PatientFace& face;
  Node& dream;
  EmptyTrayFader& tray;  // to be told where the operation's tools are
};
Stage AddStage(const OperatingRoom& room, std::string name);
void AddMonitor(const Stage& stage);
// The child smiles for a moment.
void SmileOn(Event& event, const Stage& stage);
// The node changes its picture.
void ShowOn(Event& event, Node& node, std::string_view picture);

// A ring with an image of its own, which a tool can switch off.
Node& AddMarker(Node& parent, float radius);
// A hidden hand that asks for a tap at that place.
Node& AddTapHint(Node& parent, Vec2 place);
// For a hint that rides on a tool, however the tool turns.
Node& KeepUpright(Node& hint);
// Gives the guide a hand that sets out from `start`.
template <class Guide>
void AddHand(Node& parent, Guide& guide, Node& start) {
  guide.Drag_Hint = kit::HintHand(parent, "DragHint").Tagged(kHandTag).Hidden();
  guide.Drag_Hint_IntialPostion = start;
}
// The hand and the sparkles, over whatever has been added so far.
void AddCues(const Stage& stage, PopupSequencer& sequencer, Node& corner);
// The laser's beam and the sparks that it strikes, round the point where it burns.
Image& AddBeam(Node& pen);
Node& AddSparks(Node& parent);

// A locked tool that waits out of sight. Its picture in the hand can be grabbed too.
template <std::derived_from<DragTool> Tool>
Tool& AddWaitingTool(Node& holder, const ToolLook& look) {
  Tool& tool = AddToolNode(holder, look).Add<Tool>();
  WireDragTool(tool);
  if (tool.moving_tool) tool.moving_tool->image().takesPointer = true;
  return tool;
}

}  // namespace heart::close_up
