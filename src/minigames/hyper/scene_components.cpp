/*
 * Scatters objects over random spots, holds a picture inside the camera's view and watches a list
 * of objects until none is active. The scatterers share PlaceOnRandomSpot, which uses up the
 * caller's list, so one entry is never drawn twice. Boundaries takes its limits from WorldAreaOf
 * and applies them late in each frame.
 */
#include "minigames/hyper/scene_components.h"

#include "minigames/hyper/tools.h"

namespace hyper {

Node* PlaceOnRandomSpot(std::vector<Ref<Node>>& spots, int& pick, SceneTemplate& what,
                        const Placing& how) {
  if (spots.empty()) return nullptr;
  pick = RandomInt(0, static_cast<int>(spots.size()));
  const Node& spot = *spots[pick];
  Node* made = nullptr;
  if (how.mode == AssigneOrInt::AssignePostion) {
    what.object->SetPosition(spot.Position());
    if (how.assigneScale) what.object->SetLocalScale(spot.LocalScale());
  } else {
    made = &what.build(*how.parent);
    // Uses the scale left by the placement before: with a template at 1 and spots at 2 and then 3,
    // the copies get 1 and 2.
    made->SetLocalScale(what.scale);
    made->SetPosition(spot.Position());
    if (how.turnCopies) made->SetRotation(spot.Rotation());
    // The template, not the copy: the copy made next starts with this spot's scale.
    if (how.assigneScale) what.scale = spot.LocalScale();
  }
  spots.erase(spots.begin() + pick);
  return made;
}

void AssigneMeRandomPostions::OnStart() {
  const Placing how{.mode = AssigneOrIntantiate,
                    .assigneScale = AssigneScale,
                    .turnCopies = true,
                    .parent = &node()};
  // Asking for more than there are spots is harmless: with 5 required and 3 spots, the last two
  // rounds place nothing.
  for (int i = 0; i < NumberOfObjectsRequired; ++i) {
    PlaceOnRandomSpot(AvaliablePostions, RamdomNumber, Pref_Object, how);
  }
}

void AsigneObjetsPostions::AssigneMe(SceneTemplate& Pref_Objects, int NumberOfObjectsRequired,
                                     Node& _Myparent) {
  const Placing how{
      .mode = AssigneOrIntantiate, .assigneScale = AssigneScale, .parent = &_Myparent};
  for (int i = 0; i < NumberOfObjectsRequired; ++i) {
    PlaceOnRandomSpot(AvaliablePostions, RamdomNumber, Pref_Objects, how);
  }
}

void PotionFrom_PickablePoint::OnStart() {
  _asigneObjetsPostions->AssigneMe(Pref_Objects, NumberOfObjectsRequired, node());
}

void AssigneRandomSprite::OnStart() {
  auto* image = node().Get<Image>();
  if (!image || sprites.empty()) return;
  image->picture = sprites[RandomInt(0, static_cast<int>(sprites.size()))];
}

Rect WorldAreaOf(const Node& picture) {
  // Inverted limits, so the first corner sets both; if no image is found they stay inverted, and
  // the result is an empty area at the node.
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  const std::function<void(const Node&)> cover = [&](const Node& part) {
    if (const auto* image = part.Get<Image>()) {
      const Rect area = image->Area();
      // All four corners count, since a turned picture can reach furthest at any of them: for a
      // unit square turned by 45 degrees, min and max alone would give a width of 0 instead of
      // 1.41.
      for (const Vec2 corner :
           {area.min, area.max, Vec2{area.min.x, area.max.y}, Vec2{area.max.x, area.min.y}}) {
        const Vec3 at = part.LocalToWorld({corner.x, corner.y, 0});
        low = glm::min(low, Vec2(at));
        high = glm::max(high, Vec2(at));
      }
    }
    for (int i = 0; i < part.ChildCount(); ++i) {
      const Node& child = part.ChildAt(i);
      // Skipping a tagged child skips everything under it too; the picture passed in is not tested
      // itself.
      if (child.IsSwitchedOn() && !child.Get<TagAssigner>()) cover(child);
    }
  };
  cover(picture);
  if (low.x > high.x) return {Vec2(picture.Position()), Vec2(picture.Position())};
  return {low, high};
}

void Boundaries::Measure() {
  const Rect area = WorldAreaOf(*Rendera);
  playerSize = area.Size();
  pictureOffset = area.Centre() - Vec2(node().Position());
  // With the view's left at -5, a width of 2 and an offset of 0.5, the border is -4.5: the
  // picture's middle is then at -4 and its edge at -5.
  leftBorder = viewLow_.x + playerSize.x / 2 - pictureOffset.x;
  rightBorder = viewHigh_.x - playerSize.x / 2 - pictureOffset.x;
  bottomBorder = viewLow_.y + playerSize.y / 2 - pictureOffset.y;
  topBorder = viewHigh_.y - playerSize.y / 2 - pictureOffset.y;
}

void Boundaries::OnStart() {
  const Camera& camera = MainCamera ? *MainCamera : *Camera::Main();
  distance = node().Position().z - camera.node().Position().z;
  viewLow_ = camera.ScreenToWorld(Vec2(edgeClear), distance);
  viewHigh_ = camera.ScreenToWorld(kScreenSize - Vec2{edgeClear, edgeClear + topClear}, distance);
  Measure();
}

// A picture wider than the view rests against its left edge, and one taller against the bottom.
// Parts that turn or slide within the tool, as jaws that close, are measured again each frame.
void Boundaries::OnLateUpdate() {
  if (Rendera->IsWithin(node())) Measure();
  Vec3 at = node().Position();
  // The left border is applied last so that it wins when the two cross: a centred picture 12 wide
  // in a view from -5 to 5 gives borders 1 and -1, and x becomes 1.
  at.x = std::max(std::min(at.x, rightBorder), leftBorder);
  at.y = std::max(std::min(at.y, topBorder), bottomBorder);
  if (at != node().Position()) node().SetPosition(at);
}

void CheckMyChildCountActive::CheckMyChilds() {
  // The null test comes first, as an empty reference has no node to ask. A list that starts empty
  // completes at the first check.
  std::erase_if(CheckList, [](const Ref<Node>& object) { return !object || !object->IsActive(); });
  if (CheckList.empty()) Completed = true;
}

}  // namespace hyper
