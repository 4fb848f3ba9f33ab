#include "engine/render/visibility.h"

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

std::vector<Ref<Seen>>& Watched() {
  static std::vector<Ref<Seen>> watched;
  return watched;
}

}  // namespace

void Seen::JudgeAll() {
  Camera::CullAll();
  // A listener may destroy, switch off or make others: judge those of the frame's start. Most
  // meshes have no listener, so only the heard ones are taken.
  std::vector<Seen*> now;
  for (const Ref<Seen>& seen : Watched()) {
    if (seen && seen->IsHeard()) now.push_back(seen.get());
  }
  if (now.empty()) return;
  std::vector<Camera*> cameras = Camera::InOrder();
  std::erase_if(cameras, [](const Camera* camera) { return !camera->IsUsable(); });
  const std::vector<Ref<Seen>> held(now.begin(), now.end());
  for (const Ref<Seen>& seen : held) {
    if (seen && seen->IsLive()) seen->Judge(cameras);
  }
}

bool Seen::IsHeard() {
  const Node& here = node();
  if (here.Additions() != heardAsOf_) {
    heardAsOf_ = here.Additions();
    heard_ = false;
    for (int i = 0; i < here.ComponentCount() && !heard_; ++i) {
      heard_ = dynamic_cast<const VisibilityListener*>(&here.ComponentAt(i)) != nullptr;
    }
  }
  return heard_;
}

void Seen::Judge(const std::vector<Camera*>& cameras) {
  const Box3 box = LocalBox();
  const bool inSight = std::ranges::any_of(cameras, [&](const Camera* camera) {
    return camera->Sees(node(), box) && camera->Shows(node());
  });
  if (inSight == visible_) return;
  visible_ = inSight;
  Node& here = node();
  if (inSight) {
    here.Send(&VisibilityListener::OnBecameVisible);
  } else {
    here.Send(&VisibilityListener::OnBecameInvisible);
  }
}

void Seen::OnEnable() { Watched().emplace_back(*this); }

void Seen::OnDisable() {
  std::erase_if(Watched(), [this](const Ref<Seen>& seen) { return !seen || seen.get() == this; });
  visible_ = false;
}

Box3 SpriteVisibility::LocalBox() const {
  const Image* image = node().Get<Image>();
  if (!image) return Box3::None();
  // The world is 128 pixels to a unit only in the fixed view; a sprite's units are its node's.
  const Rect area = image->Area();
  return {Vec3(area.min), Vec3(area.max)};
}

}  // namespace engine
