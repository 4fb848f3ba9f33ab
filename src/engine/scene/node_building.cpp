/*
 * Supplies the chained calls with which scenes are put together. The setters change the node and
 * return it; the calls that add a component go back through its node() to return the same node, so
 * that both kinds mix in one chain. Sprite returns the new child instead, so what follows it in a
 * chain applies to the child.
 */
#include "engine/physics/collider.h"
#include "engine/physics/volume.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/regions.h"

namespace engine {

Node& Node::Sprite(std::string childName, const Picture& picture) {
  return Child(std::move(childName)).Add<Image>(picture).node();
}

Node& Node::At(Vec3 localPosition) {
  SetLocalPosition(localPosition);
  return *this;
}

Node& Node::Scaled(float x, float y) {
  SetLocalScale({x, y, 1});
  return *this;
}

Node& Node::Turned(float degrees) {
  // Replaces the whole local rotation, so any turn about x or y is lost.
  SetLocalRotation({0, 0, degrees});
  return *this;
}

Node& Node::Tagged(std::string_view newTag) {
  tag = newTag;
  return *this;
}

Node& Node::OnLayer(int newLayer) {
  layer = newLayer;
  return *this;
}

Node& Node::Hidden() {
  // Children added after this start inactive too, as Child copies the parent's state.
  SetActive(false);
  return *this;
}

Node& Node::BoxTrigger(Vec2 size, Vec2 offset) {
  return Add<Collider>(Collider::Shape::Box, size, offset).node();
}

Node& Node::CircleTrigger(float radius, Vec2 offset) {
  // The collider takes a full size, not a radius: a radius of 3 becomes 6 by 6.
  return Add<Collider>(Collider::Shape::Circle, Vec2(2 * radius), offset).node();
}

Node& Node::BoxVolume(Vec3 size, Vec3 offset) {
  return Add<Volume>(Volume::Shape::Box, size, offset).node();
}

Node& Node::SphereVolume(float radius, Vec3 offset) {
  return Add<Volume>(Volume::Shape::Sphere, Uniform(2 * radius), offset).node();
}

Node& Node::WithBody() { return Add<Body>().node(); }

Node& Node::WithHitArea(Vec2 size, Vec2 offset) {
  return Add<HitArea>(Rect::Around(offset, size)).node();
}

PointerEvents& Node::Pointer() {
  // Only an image that is already there is switched on, so add the image before asking for the
  // pointer.
  if (Image* own = Get<Image>()) own->takesPointer = true;
  PointerEvents* events = Get<PointerEvents>();
  // Reuses the events already on the node, so repeated calls share one set of listeners.
  return events ? *events : Add<PointerEvents>();
}

Image& Node::image() { return Require<Image>(); }

}  // namespace engine
