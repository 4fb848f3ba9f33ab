#pragma once

#include "heart/common/drag_tool.h"
#include "heart/common/tool_sequencer.h"

namespace heart {

inline constexpr Vec2 kTrayPlace{212, -484};

// How a tool looks. `held` is drawn with its working end at the origin.
struct ToolLook {
  std::string name;
  Picture inTray;
  Picture held = {};  // none: the tray picture is what is dragged
  Vec2 tip{0};        // where the working end, and the trigger, are on the tool's node
  float heldDegrees = 0;
  float tipRadius = 24;
};

// On a tray: it shows only while one of the tools (the children of `tools`, or theirs) lies in it,
// and no more than that tool does, and glows only while that tool may be taken. An empty tray, or a
// used tool's, that glows asks to be tapped. Without `tools` it always shows and glows.
class EmptyTrayFader final : public Component {
 public:
  Ref<Node> tools;
  int depth = 3;  // how far below `tools` a tool's picture may lie

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  // The most shown of the tools' pictures that lie in it; 0 with none.
  float ShownTool(Node& parent, int depth);
  bool IsReady(const Node& picture) const;

  Ref<CanvasGroup> group_;
  Ref<Node> glow_;
  bool ready_ = false;
};

// The corner of the screen that tools come from: the tray, `holders` empty holders, the pointing
// hand and the sparkles, all wired to the sequencer. What is added later is drawn over a held tool.
void AddToolTray(Node& canvas, ToolSequencer& sequencer, int holders);

// A locked tool that waits out of sight in a holder. The hand will point from it to `pointAt`.
Node& AddToolNode(ToolSequencer& sequencer, int holder, const ToolLook& look, Node& pointAt);
// The same in any holder, with no hand.
Node& AddToolNode(Node& holder, const ToolLook& look);
void WireDragTool(DragTool& tool);

template <std::derived_from<DragTool> Tool>
Tool& AddTool(ToolSequencer& sequencer, int holder, const ToolLook& look, Node& pointAt) {
  Tool& tool = AddToolNode(sequencer, holder, look, pointAt).Add<Tool>();
  WireDragTool(tool);
  return tool;
}

// The tool as it is held, for a node that has the tool's pose.
Node& AddHeldPicture(Node& parent, const ToolLook& look);

}  // namespace heart
