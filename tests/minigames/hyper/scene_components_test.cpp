#include "minigames/hyper/scene_components.h"

#include "support/game_test.h"

namespace hyper {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

class SceneComponentsTest : public GameTest {
 protected:
  // Spots along the x axis at 10, 20, ...; spot i is turned by i degrees and scaled by i + 1.
  static std::vector<Ref<Node>> SpotsUnder(Node& parent, int count) {
    std::vector<Ref<Node>> spots;
    for (int i = 0; i < count; ++i) {
      spots.push_back(Ref(parent.Child("Spot")
                              .At(10.f * (i + 1), 0)
                              .Turned(static_cast<float>(i))
                              .Scaled(static_cast<float>(i + 1))));
    }
    return spots;
  }
  static SceneTemplate Copies() {
    return {.build = [](Node& parent) -> Node& { return parent.Child("Copy"); }};
  }
  static std::vector<Node*> ChildrenNamed(Node& parent, std::string_view name) {
    std::vector<Node*> found;
    for (int i = 0; i < parent.ChildCount(); ++i) {
      if (parent.ChildAt(i).name == name) found.push_back(&parent.ChildAt(i));
    }
    return found;
  }
};

// Three copies over five spots: each on a spot of its own, turned as that spot is, and starting
// with the scale the template took from the spot before; two spots are left.
TEST_F(SceneComponentsTest, ScattersCopiesOverSpotsOfTheirOwn) {
  AssigneMeRandomPostions* scatter = nullptr;
  Node* root = nullptr;
  Build([&](Scene& scene) {
    root = &scene.Child("Root");
    scatter = &root->Add<AssigneMeRandomPostions>();
    scatter->AvaliablePostions = SpotsUnder(scene.Child("Spots"), 5);
    scatter->Pref_Object = Copies();
    scatter->NumberOfObjectsRequired = 3;
  });
  RunFrames(1);
  const std::vector<Node*> copies = ChildrenNamed(*root, "Copy");
  ASSERT_EQ(copies.size(), 3u);
  std::vector<int> spotsTaken;
  float scaleBefore = 1;
  for (const Node* copy : copies) {
    const int spot = static_cast<int>(std::lround(copy->Position().x / 10)) - 1;
    spotsTaken.push_back(spot);
    EXPECT_FLOAT_EQ(copy->Position().y, 0);
    EXPECT_NEAR(copy->Rotation().z, static_cast<float>(spot), 1e-3f);
    EXPECT_FLOAT_EQ(copy->LocalScale().x, scaleBefore);
    scaleBefore = static_cast<float>(spot + 1);
  }
  std::ranges::sort(spotsTaken);
  EXPECT_EQ(std::ranges::adjacent_find(spotsTaken), spotsTaken.end());
  EXPECT_EQ(scatter->AvaliablePostions.size(), 2u);
  EXPECT_FLOAT_EQ(scatter->Pref_Object.scale.x, scaleBefore);
}

// Moving, the object itself goes to a spot and takes its scale; the spot leaves the list.
TEST_F(SceneComponentsTest, MovesTheObjectItselfToASpot) {
  AssigneMeRandomPostions* scatter = nullptr;
  Node* object = nullptr;
  Build([&](Scene& scene) {
    object = &scene.Child("Object").At(0, -5);
    scatter = &scene.Child("Root").Add<AssigneMeRandomPostions>();
    scatter->AvaliablePostions = SpotsUnder(scene.Child("Spots"), 3);
    scatter->Pref_Object.object = *object;
    scatter->AssigneOrIntantiate = AssigneOrInt::AssignePostion;
    scatter->NumberOfObjectsRequired = 1;
  });
  RunFrames(1);
  const int spot = static_cast<int>(std::lround(object->Position().x / 10)) - 1;
  ASSERT_GE(spot, 0);
  EXPECT_FLOAT_EQ(object->Position().y, 0);
  EXPECT_FLOAT_EQ(object->LocalScale().x, static_cast<float>(spot + 1));
  EXPECT_EQ(scatter->AvaliablePostions.size(), 2u);
  EXPECT_EQ(scatter->RamdomNumber, spot);
}

// A pick point asking for five over three spots gets three, as its children, on three spots and
// not turned; the last two placements do nothing.
TEST_F(SceneComponentsTest, APickPointGetsAsManyAsThereAreSpots) {
  Node* point = nullptr;
  AsigneObjetsPostions* free = nullptr;
  Build([&](Scene& scene) {
    free = &scene.Child("Free").Add<AsigneObjetsPostions>();
    free->AvaliablePostions = SpotsUnder(scene.Child("Spots"), 3);
    point = &scene.Child("Point");
    auto& pick = point->Add<PotionFrom_PickablePoint>();
    pick._asigneObjetsPostions = *free;
    pick.Pref_Objects = Copies();
    pick.NumberOfObjectsRequired = 5;
  });
  RunFrames(1);
  std::vector<float> xs;
  for (const Node* copy : ChildrenNamed(*point, "Copy")) {
    xs.push_back(copy->Position().x);
    EXPECT_FLOAT_EQ(copy->Rotation().z, 0);
  }
  EXPECT_THAT(xs, UnorderedElementsAreArray({10.f, 20.f, 30.f}));
  EXPECT_TRUE(free->AvaliablePostions.empty());
}

// A picture two units wide and one tall, under a camera of size 6.4 (3.6 units each side of the
// middle, 6.4 above and below): wherever it is pushed, it stays wholly in view, at its own depth.
TEST_F(SceneComponentsTest, KeepsAPictureWithinTheView) {
  Node* thing = nullptr;
  Build([&](Scene& scene) {
    Node& eye = scene.Child("MainCamera").At({0, 0, -10}).Tagged("MainCamera");
    eye.Add<Camera>().size = 6.4f;
    thing = &scene.Child("Thing").At({0, 0, 2});
    Node& picture = thing->Child("Picture").Scaled(0.01f);
    picture.Add<Image>(Color::Hex(0xffffff), Vec2{200, 100});
    thing->Add<Boundaries>().Rendera = picture;
  });
  const struct {
    Vec2 pushedTo, endsAt;
  } cases[] = {
      {{-9, 0}, {-2.6f, 0}},    {{9, 1}, {2.6f, 1}}, {{1, 20}, {1, 5.9f}},
      {{-1, -20}, {-1, -5.9f}}, {{2, -3}, {2, -3}},
  };
  for (const auto& [pushedTo, endsAt] : cases) {
    thing->SetPosition({pushedTo.x, pushedTo.y, 2});
    RunFrames(1);
    EXPECT_NEAR(thing->Position().x, endsAt.x, 1e-3f) << pushedTo.x << ", " << pushedTo.y;
    EXPECT_NEAR(thing->Position().y, endsAt.y, 1e-3f) << pushedTo.x << ", " << pushedTo.y;
    EXPECT_FLOAT_EQ(thing->Position().z, 2);
  }
}

// A tool's picture hangs from its tip: the picture, not the tip, is what stays in view, and it
// keeps clear of a banner 100 pixels tall.
TEST_F(SceneComponentsTest, KeepsAPictureThatHangsOffItsNodeWithinTheView) {
  Node* tool = nullptr;
  Build([&](Scene& scene) {
    Node& eye = scene.Child("MainCamera").At({0, 0, -10}).Tagged("MainCamera");
    eye.Add<Camera>().size = 6.4f;
    tool = &scene.Child("Tool");
    Node& picture = tool->Child("Picture").At({0.5f, -2, 0}).Scaled(0.01f);
    picture.Add<Image>(Color::Hex(0xffffff), Vec2{100, 200});
    auto& keep = tool->Add<Boundaries>();
    keep.Rendera = picture;
    keep.topClear = 100;
  });
  const struct {
    Vec2 pushedTo, endsAt;
  } cases[] = {
      {{0, -9}, {0, -3.4f}}, {{0, 9}, {0, 6.4f}}, {{9, 0}, {2.6f, 0}}, {{-9, 0}, {-3.6f, 0}}};
  for (const auto& [pushedTo, endsAt] : cases) {
    tool->SetPosition({pushedTo.x, pushedTo.y, 0});
    RunFrames(1);
    EXPECT_NEAR(tool->Position().x, endsAt.x, 1e-3f) << pushedTo.x << ", " << pushedTo.y;
    EXPECT_NEAR(tool->Position().y, endsAt.y, 1e-3f) << pushedTo.x << ", " << pushedTo.y;
  }
}

// Each check drops what has gone; the list is completed at the first check that finds it empty.
TEST_F(SceneComponentsTest, AWatchListIsCompletedOnceEverythingHasGone) {
  CheckMyChildCountActive* watch = nullptr;
  std::vector<Node*> objects;
  Build([&](Scene& scene) {
    watch = &scene.Child("Watch").Add<CheckMyChildCountActive>();
    for (int i = 0; i < 3; ++i) {
      objects.push_back(&scene.Child(fmt::format("Object{}", i)));
      watch->CheckList.push_back(Ref(*objects.back()));
    }
  });
  objects[0]->SetActive(false);
  objects[2]->SetActive(false);
  watch->CheckMyChilds();
  EXPECT_THAT(watch->CheckList, ElementsAre(Ref(*objects[1])));
  EXPECT_FALSE(watch->Completed);
  objects[1]->SetActive(false);
  EXPECT_FALSE(watch->Completed);
  watch->CheckMyChilds();
  EXPECT_TRUE(watch->Completed);
}

}  // namespace
}  // namespace hyper
