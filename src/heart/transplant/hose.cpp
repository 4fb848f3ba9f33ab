/*
 * Lays the links along a cubic Bezier curve from this node's origin to the end node, anew in each
 * late update, so the hose follows both.
 */
#include "heart/transplant/hose.h"

namespace heart {

void Hose::OnLateUpdate() {
  const Vec2 tail = node().WorldToLocal(end->Position()).xy();
  const Vec2 bend = node().WorldToLocal(end->LocalToWorld({0, -170})).xy();
  const Vec2 rise{-30, 130};
  const auto along = [&](float t) {
    const float s = 1 - t;
    // The (1 - t)^3 term is left out because it multiplies the start point, which is zero in this
    // node's space.
    return 3 * s * s * t * rise + 3 * s * t * t * bend + t * t * t * tail;
  };
  const int links = node().ChildCount();
  for (int i = 0; i < links; ++i) {
    Node& link = node().ChildAt(i);
    link.SetActive(end->IsActive());
    // With 4 links, link 1 spans t from 0.25 to 0.5.
    const Vec2 from = along(1.f * i / links);
    const Vec2 way = along((i + 1.f) / links) - from;
    link.At(from + way / 2.f).Turned(glm::degrees(std::atan2(way.y, way.x)));
    Image& image = link.image();
    image.SetSize({glm::length(way) + 4, image.Size().y});  // overlapping, to close the bends
  }
}

}  // namespace heart
