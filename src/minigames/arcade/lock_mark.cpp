/*
 * Builds a padlock mesh from simple shapes, hangs it under a look and settles its place again in
 * each late update, after the look has moved. The padlock follows its parent in one of two ways,
 * chosen by hungOnTheLook, and hides once the parent's CarouselItem is unlocked.
 */
#include "minigames/arcade/lock_mark.h"

#include "minigames/arcade/carousel.h"
#include "minigames/arcade/shared_model.h"

namespace arcade {
namespace {

std::shared_ptr<const Mesh> Padlock() {
  using Shape = ModelPart::Shape;
  const std::vector<ModelPart> parts{
      {Shape::Tube,
       {0.36f, 0.36f, 0.09f},
       Color::Hex(0xd5e1ec),
       {0, 0.2f, 0},
       {},
       0,
       0.62f,
       0,
       180},
      {Shape::Cylinder, {0.09f, 0.12f, 0.09f}, Color::Hex(0xd5e1ec), {-0.135f, 0.15f, 0}},
      {Shape::Cylinder, {0.09f, 0.12f, 0.09f}, Color::Hex(0xd5e1ec), {0.135f, 0.15f, 0}},
      {Shape::RoundedBox, {0.5f, 0.4f, 0.2f}, Color::Hex(0xffc62e), {0, -0.08f, 0}, {}, 0.08f},
      {Shape::RoundedBox, {0.42f, 0.06f, 0.22f}, Color::Hex(0xfff0b0), {0, 0.04f, 0}, {}, 0.03f},
      {Shape::Cylinder, {0.1f, 0.04f, 0.1f}, Color::Hex(0x8a5a08), {0, -0.06f, 0.1f}, {90, 0, 0}},
      {Shape::Box, {0.04f, 0.1f, 0.04f}, Color::Hex(0x8a5a08), {0, -0.13f, 0.1f}},
  };
  return SharedModel(parts);
}

}  // namespace

void LockMark::OnLateUpdate() {
  Node* look = node().Parent();
  if (!look) return;
  const auto* item = look->Get<CarouselItem>();
  // A look without a CarouselItem counts as locked, so its padlock stays in sight.
  if (item && item->IsUnlocked()) {
    node().SetActive(false);
    return;
  }
  if (hungOnTheLook) {
    // In the look's own axes, where it stands when the look faces `yaw`.
    node().SetLocalPosition(glm::angleAxis(glm::radians(-yaw), Vec3{0, 1, 0}) * offset);
    // With no turn of its own, the padlock takes the look's whole rotation.
    node().SetLocalRotation({});
    return;
  }
  // Only the x scale is read, so the look must grow evenly. At a scale of 1.2 an offset of 0.5
  // becomes 0.6.
  const float scale = look->LocalScale().x;
  node().SetPosition(look->Position() + offset * scale);
  // Set in world space every frame, this cancels the spin inherited from the look.
  node().SetRotation({0, yaw, 0});
}

Node& AddLockMark(Node& look, Vec3 offset, float yaw, bool hungOnTheLook) {
  Node& lock = look.Child("Padlock");
  lock.Add<MeshRenderer>(Padlock());
  auto& mark = lock.Add<LockMark>();
  mark.offset = offset;
  mark.yaw = yaw;
  mark.hungOnTheLook = hungOnTheLook;
  return lock;
}

}  // namespace arcade
