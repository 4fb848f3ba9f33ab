#pragma once

#include "dentist/treatment/paste/bowl_stick.h"

namespace dentist {

inline constexpr char kHoneyShelf[] = "Honey_Shelf";
inline constexpr char kHoneyStick[] = "Honey_Stick";

struct Vegetable {
  const char* name;  // of the shelf item
  const char* tag;   // of its pictures in the bowl and on the bar
};
inline constexpr std::array<Vegetable, 3> kVegetables{
    {{"Tomato_Shelf", "Tomato"}, {"Cucumber_shelf", "Cucumber"}, {"Carrot_Shelf", "Carrot"}}};

// Takes the ingredients one at a time, and readies the stick after the third. An ingredient's
// children are by then its picture for the bowl and its effect.
class BowlCollider final : public Component {
 public:
  Ref<Node> bar;
  Ref<Node> Honey_Shelf;
  Ref<Node> newParent;  // behind the stick
  Ref<BowlStick> _bowlStick;

  bool animation_on = false;  // the shelf waits meanwhile
  int in_bowl = 0;

 private:
  void OnTriggerBegin(Node& other) override;
  void SetBowlImage(Node& item);
  void FadeBarObject(const Node& picture);
  void ObjectRotator(Node& item);
  void FadeOutBowlObject(Node& picture);
  Routine StopParticles(Ref<Node> item);
  void CanMoveStick();

  Ref<RotationTweener> tween;
  Ref<Particles> ObjectParticles;
  Ref<Node> Shelf;
  Vec3 returnPosition;
  int vegetable = 0;
};

}  // namespace dentist
