#pragma once

#include "engine/engine.h"

namespace dentist {

// A hose drawn straight from a point on a tool to a fixed point: the tool's hose stays joined to
// its stand wherever the tool is carried. Its picture is `length` long, upwards from its origin.
// While the tool is at home the two points lie close, and neither the hose nor `whileAway` shows.
// With a `bend`, the hose runs from the tool to the bend, and `lowerTube`, a sibling drawn alike,
// from the bend to the fixed end: a hose that goes round something rather than across it. A
// picture on the bend, its elbow, shows with the hose.
// With `pieces`, the hose is soft instead: its own picture and the lower tube stay hidden, and the
// pieces, each `pieceLength` long with round ends, are laid end to end along one smooth curve from
// the tool to the fixed end, drawn out towards the bend, or without one hanging by `sag`. Each
// piece is two pictures, its rim and its core, and every rim is drawn before every core, so that
// the joins do not show.
class Hose final : public Component {
 public:
  Ref<Node> tool;
  Vec2 onTool{0};       // in the tool's own units
  Ref<Node> fixedEnd;   // the other end
  Ref<Node> whileAway;  // optional: what stands at home while the tool is out, such as its stand
  Ref<Node> bend, lowerTube;  // optional, together
  struct Piece {
    Ref<Node> rim, core;
  };
  std::vector<Piece> pieces;  // optional
  float pieceLength = 50;
  float sag = 0;  // with pieces and no bend: how far the middle hangs below the straight line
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
    if (!pieces.empty()) {
      node().image().SetEnabled(false);
      if (lowerTube) lowerTube->image().SetEnabled(false);
      if (Image* elbow = bend ? bend->Get<Image>() : nullptr) elbow->SetEnabled(false);
      for (const Piece& piece : pieces) {
        piece.rim->image().SetEnabled(away);
        piece.core->image().SetEnabled(away);
      }
    }
    if (!away) return;
    if (!bend && !pieces.empty()) return LaySoftly(from, 0.5f * (from + to) - Vec2{0, 2 * sag}, to);
    if (!bend) return Lay(node(), from, to);
    const Vec2 corner = parent.WorldToLocal(bend->Position()).xy();
    if (!pieces.empty()) return LaySoftly(from, corner, to);
    if (!lowerTube) return Lay(node(), from, to);
    Lay(node(), from, corner);
    Lay(*lowerTube, corner, to);
  }
  // Along the curve from `from` to `to` that leaves towards `pull` and comes in from it.
  void LaySoftly(Vec2 from, Vec2 pull, Vec2 to) const {
    const auto at = [&](float t) {
      return (1 - t) * (1 - t) * from + 2 * (1 - t) * t * pull + t * t * to;
    };
    const float count = static_cast<float>(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const Vec2 start = at(static_cast<float>(i) / count);
      const Vec2 end = at(static_cast<float>(i + 1) / count);
      Lay(*pieces[i].rim, start, end, pieceLength);
      Lay(*pieces[i].core, start, end, pieceLength);
    }
  }
  void Lay(Node& tube, Vec2 from, Vec2 to) const { Lay(tube, from, to, length); }
  static void Lay(Node& tube, Vec2 from, Vec2 to, float drawn) {
    const Vec2 way = to - from;
    tube.SetLocalPosition(Vec3{from.x, from.y, 0});
    tube.SetLocalRotation({0, 0, glm::degrees(std::atan2(way.y, way.x)) - 90});
    tube.SetLocalScale({1, glm::length(way) / drawn, 1});
  }
};

}  // namespace dentist
