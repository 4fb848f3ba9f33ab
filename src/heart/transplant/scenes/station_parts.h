#pragma once

#include <span>

#include "heart/transplant/scenes/operating_room.h"
#include "heart/transplant/tools/tray_tool.h"

namespace heart {

// One of the operations' own pictures.
Picture Art(std::string_view name);
// For a tool whose pictures are `art` + "_tray" and `art` + "_held". Its tip is a small one.
ToolLook LookOf(std::string name, std::string_view art, Vec2 tip, float heldDegrees = 0);

// A hidden ring that is all in the image of its own node, so that a tool can put it out for good.
Node& AddMark(Node& parent, float radius = 40);
// A hidden hand that taps.
Node& AddTapHint(Node& parent, Vec2 place);
// One hand for many things to tap, which taps on the first of `hints` that is showing: a hand on
// each would hide the others.
void AddTapGuide(Node& layer, Nodes hints);

struct Spots {
  Node& group;
  Nodes hints;
};
// Places that a tool visits one by one. Each has a hidden `done` picture, and a mark.
Spots AddSpots(Node& parent, std::string name, std::string_view tag, std::span<const Vec2> places,
               const Picture& done);

// A locked dispenser in its holder, and the hidden thing that it hands out.
void WireDispenser(Dispenser& dispenser, Node& handedOut);

template <std::derived_from<Dispenser> Tool>
Tool& AddDispenser(const OperatingRoom& room, int holder, const ToolLook& look, Node& pointAt) {
  Node& node = AddToolNode(room.manager, holder, {look.name, look.inTray}, pointAt);
  Tool& tool = node.Add<Tool>();
  WireDispenser(tool, node.Sprite("Held", look.held).CircleTrigger(look.tipRadius, look.tip));
  return tool;
}

}  // namespace heart
