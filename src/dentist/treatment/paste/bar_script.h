#pragma once

#include "engine/engine.h"

namespace dentist {

inline constexpr std::string_view kShelfObjectsTag = "ShelfObjects";

// The recipe: honey and two vegetables drawn from the shelf. Only these can go into the bowl.
// The honey stands first on the shelf; a vegetable's children are its picture for this bar, its
// picture for the bowl, and its effect.
class Bar_Script final : public Component {
 public:
  Ref<Node> honey_stick;
  Ref<Node> honey_bar;
  Ref<Node> honey_bowl;

  std::vector<Ref<Node>> Shelf_Objects;
  Ref<Node> object1, object2, object3;

 private:
  void OnCreate() override;
  Routine BarSlider(Ref<Node> bar);
  void ShowOnBar(Node& picture, float x);
  void OfferVegetable(Node& vegetable, float x);
};

}  // namespace dentist
