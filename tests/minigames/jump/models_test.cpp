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
  for (const auto& [name, mesh] : toys) EXPECT_TRUE(mesh->Check(name)) << name;
}

}  // namespace
}  // namespace jump::models
