#pragma once

#include "foot/shell/lies_in_the_basin.h"
#include "foot/shell/scenes/frame.h"
#include "foot/shell/surgery_tool.h"

namespace foot {

struct ToolShape {
  Vec2 trigger{80, 80};  // round the tip, which is the picture's origin unless moved
  Vec2 tip{0, 0};
  Vec2 grip{260, 260};  // the area the finger takes it by
  Vec2 gripCentre{0, 0};
  bool followsFinger = true;  // false: only the start of a drag is heard
  // A long tool lies in the basin turned by this much about its tip, which rests at `liesAt`.
  float lyingTurn = 0;
  Vec2 liesAt{0, 0};
  // A small one rests in it this much larger than it is in the hand.
  float restSize = 1;
};

// A tool in the tray at its slot, wired to the frame and to the pointer, hidden until its turn.
template <class Tool>
Tool& AddTool(LevelFrame& frame, std::string name, const Picture& picture, const ToolShape& shape,
              bool first = false) {
  Node& node = frame.tray.Sprite(std::move(name), picture);
  node.BoxTrigger(shape.trigger, shape.tip).WithBody().WithHitArea(shape.grip, shape.gripCentre);
  Tool& tool = node.Add<Tool>();
  if (shape.lyingTurn != 0 || shape.restSize != 1) {
    if (shape.lyingTurn != 0) tool.FinalPos = Vec3(shape.liesAt);
    auto& lying = node.Add<LiesInTheBasin>();
    lying.tool = tool;
    lying.turn = shape.lyingTurn;
    lying.size = shape.restSize;
  }
  node.At(tool.FinalPos);
  tool.hintController = frame.hintController;
  tool.toolController = frame.toolController;
  tool.gameManager = frame.gameManager;
  PointerEvents& pointer = node.Pointer();
  pointer.onBeginDrag.Add(tool, &SurgeryTool::BeginDrag);
  if (shape.followsFinger) {
    pointer.onDrag.Add(tool, &SurgeryTool::Drag);
    pointer.onEndDrag.Add(tool, &SurgeryTool::EndDrag);
  }
  if (!first) node.SetActive(false);
  return tool;
}

// A target: a picture with a trigger and a tag.
inline Node& AddTarget(Node& parent, std::string name, const Picture& picture, Vec2 place,
                       std::string_view tag, Vec2 trigger) {
  return parent.Sprite(std::move(name), picture).At(place).Tagged(tag).BoxTrigger(trigger);
}

// A level being built: its frame, what ails its foot, and rings round places on the foot for hints.
template <class Ailments>
struct SurgeryLevel {
  LevelFrame& frame;
  Ailments& foot;

  Node& Ring(Vec2 place, float radius) const { return RingHint(foot.hints, place, radius); }
  // Round the middle of the target's trigger, and gone with the target.
  Node& Ring(const Ref<Node>& target, float radius) const {
    const Collider& trigger = target->Require<Collider>();
    Node& ring = Ring(foot.hints.WorldToLocal(target->LocalToWorld(trigger.offset)), radius);
    ring.Add<HintOfTarget>().target = target;
    return ring;
  }
  // A ring round each place or target.
  template <class Places>
  Hints Rings(const Places& places, float radius) const {
    Hints rings;
    for (const auto& place : places) rings.push_back(Ring(place, radius));
    return rings;
  }
  // A ring round each place, gone with the target there.
  template <class Places, class Targets>
  Hints Rings(const Places& places, const Targets& targets, float radius) const {
    Hints rings = Rings(places, radius);
    for (std::size_t i = 0; i < rings.size(); ++i)
      rings[i]->Add<HintOfTarget>().target = targets[i];
    return rings;
  }
};

// The room, with the foot that the first two levels treat.
inline void AddRoomAndFoot(LevelFrame& frame) {
  AddRoom(frame);
  frame.stage.Sprite("Foot", "foot/level1/foot").At(0, 100);
  AddBlanket(frame);
  AddPatientPortrait(frame);
}

}  // namespace foot
