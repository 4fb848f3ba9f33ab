#pragma once

#include "engine/engine.h"

namespace dentist {

// A hose drawn straight from a point on a tool to a fixed point: the tool's hose stays joined to
// its stand wherever the tool is carried. Its picture is `length` long, upwards from its origin.
// While the tool is at home the two points lie close, and neither the hose nor `whileAway` shows.
// With a `bend`, the hose runs from the tool to the bend, and `lowerTube`, a sibling drawn alike,
// from the bend to the fixed end: a hose that goes round something rather than across it. A
// picture on the bend, its elbow, shows with the hose.
class Hose final : public Component {
 public:
  Ref<Node> tool;
  Vec2 onTool{0};       // in the tool's own units
  Ref<Node> fixedEnd;   // the other end
  Ref<Node> whileAway;  // optional: what stands at home while the tool is out, such as its stand
  Ref<Node> bend, lowerTube;  // optional, together
  float length = 100;
  float hiddenWithin = 90;  // units of the hose's parent

 private:
  void OnLateUpdate() override {
    Node& parent = *node().Parent();
    const Vec2 from = parent.WorldToLocal(tool->LocalToWorld(Vec3{onTool.x, onTool.y, 0})).xy();
    const Vec2 to = parent.WorldToLocal(fixedEnd->Position()).xy();
    const bool away = glm::distance(from, to) > hiddenWithin;
    node().image().SetEnabled(away);
    if (lowerTube) lowerTube->image().SetEnabled(away);
    if (Image* elbow = bend ? bend->Get<Image>() : nullptr) elbow->SetEnabled(away);
    if (whileAway) whileAway->SetActive(away);
    if (!away) return;
    if (!bend || !lowerTube) return Lay(node(), from, to);
    const Vec2 corner = parent.WorldToLocal(bend->Position()).xy();
    Lay(node(), from, corner);
    Lay(*lowerTube, corner, to);
  }
  void Lay(Node& tube, Vec2 from, Vec2 to) const {
    const Vec2 way = to - from;
    tube.SetLocalPosition(Vec3{from.x, from.y, 0});
    tube.SetLocalRotation({0, 0, glm::degrees(std::atan2(way.y, way.x)) - 90});
    tube.SetLocalScale({1, glm::length(way) / length, 1});
  }
};

}  // namespace dentist
