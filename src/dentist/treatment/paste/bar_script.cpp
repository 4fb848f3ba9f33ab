/*
 * Draws the recipe, shows its three pictures on a bar that slides in, and enables the colliders of
 * the chosen items.
 */
#include "dentist/treatment/paste/bar_script.h"

namespace dentist {
namespace {

void Admit(Node& item, Node& bowlPicture) {
  item.Require<Collider>().SetEnabled(true);
  bowlPicture.image().CrossFadeAlpha(0, 0);
}

}  // namespace

void Bar_Script::OnCreate() {
  // Returns false even for a match, so the search collects the tagged nodes instead of stopping at
  // one.
  FindNodeWhere([&](Node& candidate) {
    if (candidate.tag == kShelfObjectsTag) Shelf_Objects.emplace_back(candidate);
    return false;
  });
  StartRoutine(&Bar_Script::BarSlider, Ref(node()));

  // Starting at 1 passes over the honey. The first vegetable is erased before the second draw so
  // that the two differ, which needs at least two on the shelf.
  const auto draw = [&] { return Shelf_Objects.begin() + RandomInt(1, std::ssize(Shelf_Objects)); };
  object1 = honey_stick;
  const auto first = draw();
  object2 = *first;
  Shelf_Objects.erase(first);
  object3 = *draw();

  ShowOnBar(*honey_bar, 0);
  Admit(*object1, *honey_bowl);
  OfferVegetable(*object2, -150);
  OfferVegetable(*object3, 150);
}

Routine Bar_Script::BarSlider(Ref<Node> bar) {
  co_await Seconds(0.5f);
  MoveTo(*bar, {0, 425}, {.local = true});
}

void Bar_Script::ShowOnBar(Node& picture, float x) {
  picture.SetParent(node());
  picture.image().SetEnabled(true);
  picture.SetLocalPosition({x, 0});
}

void Bar_Script::OfferVegetable(Node& vegetable, float x) {
  ShowOnBar(vegetable.ChildAt(0), x);
  // ShowOnBar has just moved child 0 to the bar, so child 0 is now the bowl picture. In the other
  // order the bar picture would be faded out.
  Admit(vegetable, vegetable.ChildAt(0));
}

}  // namespace dentist
