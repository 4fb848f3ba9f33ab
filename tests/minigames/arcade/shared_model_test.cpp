#include "minigames/arcade/shared_model.h"

namespace arcade {
namespace {

using Shape = ModelPart::Shape;

// The same parts give the very same mesh; a part that differs in any one field gives another.
TEST(SharedModel, EqualPartsShareOneMeshAndAnyDifferenceMakesAnother) {
  const ModelPart pad{Shape::Cylinder, {2, 0.5f, 2}, Color::Hex(0xff5d6c), {0, -0.25f, 0}};
  const std::vector<ModelPart> one{pad};
  const auto mesh = SharedModel(one);
  EXPECT_EQ(SharedModel(std::vector<ModelPart>{pad}), mesh);
  std::vector<ModelPart> variants(8, pad);
  variants[0].shape = Shape::Box;
  variants[1].size.y = 0.6f;
  variants[2].color = Color::Hex(0xffc62e);
  variants[3].position.x = 1;
  variants[4].rotation.z = 90;
  variants[5].toDegrees = 180;
  variants[6].outside = false;
  variants[7].farEnd = false;
  for (std::size_t i = 0; i < variants.size(); ++i) {
    EXPECT_NE(SharedModel(std::span(&variants[i], 1)), mesh) << i;
  }
  EXPECT_NE(SharedModel(std::vector<ModelPart>{pad, pad}), mesh) << "two parts are not one";
}

// A game left behind leaves none of its toys in memory.
TEST(SharedModel, AMeshNothingShowsIsLetGo) {
  const ModelPart ball{Shape::Sphere, {1, 1, 1}, Color::Hex(0x4db5f5)};
  const std::weak_ptr<const Mesh> dropped = SharedModel(std::span(&ball, 1));
  EXPECT_TRUE(dropped.expired());
  EXPECT_TRUE(SharedModel(std::span(&ball, 1))->Check("ball"));
}

}  // namespace
}  // namespace arcade
