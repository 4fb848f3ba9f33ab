#include "minigames/hyper/scene_components.h"

namespace hyper {

void AssigneMeRandomPostions::OnStart() {
  for (const Ref<Node>& object : Pref_Objects) {
    if (AvaliablePostions.empty()) return;
    RamdomNumber = RandomInt(0, static_cast<int>(AvaliablePostions.size()));
    const Node& spot = *AvaliablePostions[RamdomNumber];
    const Vec3 at = spot.Position();
    object->SetPosition({at.x, at.y, object->Position().z});
    if (AssigneScale) object->SetLocalScale(spot.LocalScale());
    AvaliablePostions.erase(AvaliablePostions.begin() + RamdomNumber);
  }
}

void AssigneRandomSprite::OnStart() {
  auto* image = node().Get<Image>();
  if (!image || sprites.empty()) return;
  image->picture = sprites[RandomInt(0, static_cast<int>(sprites.size()))];
}

}  // namespace hyper
