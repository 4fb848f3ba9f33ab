#include "minigames/hyper/scene_components.h"

#include "support/game_test.h"

namespace hyper {
namespace {

class ScatterTest : public GameTest {};

// Three objects over five spots land on three different spots and leave two; six objects over
// five spots leave the last where it was.
TEST_F(ScatterTest, PutsEachObjectOnASpotOfItsOwn) {
  for (const int objects : {3, 6}) {
    AssigneMeRandomPostions* scatter = nullptr;
    Build([&](Scene& scene) {
      Node& root = scene.Child("Root");
      scatter = &root.Add<AssigneMeRandomPostions>();
      for (int i = 0; i < 5; ++i) {
        scatter->AvaliablePostions.push_back(Ref(root.Child("Spot").At(10.f * (i + 1), 0)));
      }
      for (int i = 0; i < objects; ++i) {
        scatter->Pref_Objects.push_back(Ref(root.Child("Object").At(0, -5)));
      }
    });
    RunFrames(1);
    std::vector<float> taken;
    for (const Ref<Node>& object : scatter->Pref_Objects) {
      if (object->Position().y == 0) taken.push_back(object->Position().x);
    }
    std::ranges::sort(taken);
    EXPECT_EQ(std::ranges::adjacent_find(taken), taken.end());
    EXPECT_EQ(static_cast<int>(taken.size()), std::min(objects, 5));
    EXPECT_EQ(static_cast<int>(scatter->AvaliablePostions.size()), std::max(5 - objects, 0));
  }
}

}  // namespace
}  // namespace hyper
