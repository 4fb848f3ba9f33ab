/*
 * Gathers the paste ingredients: an item that enters the bowl's trigger leaves its picture there,
 * is shaken over the bowl for two seconds and glides back to its shelf. OnTriggerBegin sets this
 * up and StopParticles winds it down. Both work through single fields (tween, ObjectParticles,
 * Shelf, returnPosition), so only one ingredient may be under way; animation_on marks that time,
 * and MoveObjects_Script refuses drags while it is set. The third picture in the bowl hands over
 * to BowlStick.
 */
#include "dentist/treatment/paste/bowl_collider.h"

#include "dentist/common/sound_controller_dentist.h"
#include "dentist/treatment/paste/move_objects_script.h"

namespace dentist {
namespace {

constexpr float kSpentAlpha = 0.4f;

}  // namespace

void BowlCollider::OnTriggerBegin(Node& item) {
  const bool honey = item.name == kHoneyStick;
  if (!honey && std::ranges::count(kVegetables, item.name, &Vegetable::name) == 0) return;
  animation_on = true;
  item.Require<Collider>().SetEnabled(false);

  Vec3 heap{1, -3};
  if (honey) {
    Sounds().PlayHoneyDrop();
    Shelf = Honey_Shelf;
    returnPosition = {0, 0};
    // MoveObjects_Script sits on the jar and reads this tag as used, so the jar is marked here,
    // not the stick.
    Honey_Shelf->tag = kUntagged;
  } else {
    Sounds().PlayVegetableCutting(++vegetable);
    Shelf = item.Parent();
    returnPosition = item.Require<MoveObjects_Script>().returnPosition;
    item.tag = kUntagged;
    heap = {vegetable == 1 ? -40 : 40, -50};
  }

  item.SetParent(node());
  // Taken before SetBowlImage moves child 0 to the bowl; after that, ChildAt(0) is the effect that
  // is played below.
  Node& picture = item.ChildAt(0);
  SetBowlImage(item);
  picture.SetLocalPosition(heap);
  FadeBarObject(picture);
  MoveTo(item, {5, 120}, {.time = 0.1f, .local = true});
  ObjectParticles = item.ChildAt(0).Require<Particles>();
  ObjectParticles->Play();
  ObjectRotator(item);
  FadeOutBowlObject(picture);
  StartRoutine(&BowlCollider::StopParticles, Ref(item));
  // SetBowlImage has already counted this item, and the two seconds match the shaking in
  // StopParticles.
  if (in_bowl == 3) CallAfter(2, &BowlCollider::CanMoveStick);
}

void BowlCollider::SetBowlImage(Node& item) {
  Node& picture = item.ChildAt(0);
  picture.SetParent(node());
  picture.SetSiblingIndex(0);
  picture.image().SetEnabled(true);
  ++in_bowl;
}

void BowlCollider::FadeBarObject(const Node& picture) {
  for (int i = 0; i < bar->ChildCount(); ++i) {
    Node& entry = bar->ChildAt(i);
    if (entry.tag == picture.tag) entry.image().CrossFadeAlpha(0.5f, 0.2f);
  }
}

void BowlCollider::ObjectRotator(Node& item) {
  tween = item.Add<RotationTweener>(Vec3(0, 0, 10), Vec3(0, 0, -10),
                                    TweenerOptions{.time = 0.3f, .loop = Loop::PingPong});
}

void BowlCollider::FadeOutBowlObject(Node& picture) { picture.image().CrossFadeAlpha(1, 2); }

Routine BowlCollider::StopParticles(Ref<Node> item) {
  co_await Seconds(2);
  ObjectParticles->Stop();
  tween->Destroy();
  // Used up: a vegetable is all in the bowl, and the jar is spent, so nothing on the shelf
  // suggests that it is wanted again.
  if (item->name == kHoneyStick) {
    Honey_Shelf->image().CrossFadeAlpha(kSpentAlpha, 0.3f);
  } else {
    item->image().SetEnabled(false);
  }
  co_await Seconds(0.5f);
  item->SetParent(*Shelf);
  MoveTo(*item, returnPosition, {.time = 0.25f, .local = true});
  if (item->name == kHoneyStick) {
    // Outlasts the 0.25 s glide, so the stick vanishes only once it is back in the jar.
    co_await Seconds(0.3f);
    item->image().SetEnabled(false);
  }
  animation_on = false;
}

void BowlCollider::CanMoveStick() {
  node().SetParent(*newParent);
  _bowlStick->EnableStick();
}

}  // namespace dentist
