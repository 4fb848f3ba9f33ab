#include "minigames/jump/scenes/models.h"

namespace jump::models {
namespace {

using ModelsTest = GameTest;

// A mesh that cannot be drawn is left out of the picture without a word.
TEST_F(ModelsTest, EveryToyCanBeDrawn) {
  std::vector<std::pair<std::string, std::shared_ptr<const Mesh>>> toys{
      {"red pad", Pad(kRed)},
      {"finish", FinishFlag()},
      {"coin", Coin()},
      {"glint", Glimmer(false)},
      {"water", Water()},
      {"lily pad", LilyPad()},
      {"shop's water", FarRippledWater()},
      {"splash", Splash()},
      {"drop", SplashDrop()},
      {"island", Island()},
      {"butterfly", ButterflyBody()},
      {"wing", ButterflyWing()},
      {"bee", BeeBody()},
      {"bee's wing", BeeWing()}};
  for (int i = 0; i < kHopperCount; ++i) toys.emplace_back(kHoppers[i].name, Hopper(i));
  for (int i = 0; i < kDecorationCount; ++i)
    toys.emplace_back("decoration " + std::to_string(i), Decoration(i));
  for (int i = 0; i < kPondToyCount; ++i)
    toys.emplace_back("pond toy " + std::to_string(i), PondToy(i));
  for (const auto& [name, mesh] : toys) EXPECT_TRUE(mesh->Check(name)) << name;
}

// A pad's decoration, and a reed clump, stone or flower in the pond, shows a few dozen pixels wide:
// it costs no more triangles than that shows, its plainer copy fewer still.
TEST_F(ModelsTest, ThePadsDecorationsAreCheap) {
  for (int i = 0; i < kDecorationCount; ++i) {
    const std::shared_ptr<const Mesh> decoration = Decoration(i);
    const std::size_t triangles = decoration->indices.size() / 3;
    EXPECT_LE(triangles, 120u) << "decoration " << i;
    if (decoration->plainer) {
      EXPECT_LE(decoration->plainer->indices.size() / 3, triangles) << "decoration " << i;
    }
  }
  for (int i = 0; i < kPondToyCount; ++i) {
    EXPECT_LE(PondToy(i)->indices.size() / 3, 120u) << "pond toy " << i;
  }
}

}  // namespace
}  // namespace jump::models
