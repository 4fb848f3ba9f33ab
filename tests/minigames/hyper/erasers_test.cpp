#include "minigames/hyper/erasers.h"

#include <gtest/gtest.h>

namespace hyper {
namespace {

constexpr Rgba kDirt{150, 120, 60, 255};

ErasablePicture Dirt(int width, int height) {
  ErasablePicture picture;
  picture.Load(PixelPicture(width, height, kDirt));
  return picture;
}

int ClearedWithin(const ErasablePicture& picture, glm::ivec2 low, glm::ivec2 high) {
  int cleared = 0;
  for (int x = low.x; x < high.x; ++x) {
    for (int y = low.y; y < high.y; ++y) cleared += picture.texture().Get(x, y) == Rgba{};
  }
  return cleared;
}

TEST(ErasablePicture, MapsAPointThroughTheColliderBox) {
  const ErasablePicture picture = Dirt(100, 50);
  EXPECT_EQ(picture.PixelAt({1.0f, 0.5f}, {{0, 0}, {2, 1}}), glm::ivec2(50, 25));
  EXPECT_EQ(picture.PixelAt({0.01f, 0.99f}, {{0, 0}, {2, 1}}), glm::ivec2(0, 49));
}

// A dot of radius 3 fills the box from p - 3 up to p + 3, the end left out, within distance 3.
TEST(ErasablePicture, ADotClearsTheDiscInsideItsBox) {
  ErasablePicture picture = Dirt(40, 40);
  const int erased = picture.Erase({20, 20}, {20, 20}, 3, false);
  int wanted = 0;
  for (int x = 17; x < 23; ++x) {
    for (int y = 17; y < 23; ++y) wanted += (x - 20) * (x - 20) + (y - 20) * (y - 20) <= 9;
  }
  EXPECT_EQ(erased, wanted);
  EXPECT_EQ(ClearedWithin(picture, {0, 0}, {40, 40}), wanted);
  EXPECT_NE(picture.texture().Get(23, 20), Rgba{});
  EXPECT_NE(picture.texture().Get(20, 23), Rgba{});
  EXPECT_EQ(picture.texture().Get(17, 20), Rgba{});
}

TEST(ErasablePicture, AFastStrokeClearsTheWholeBand) {
  ErasablePicture picture = Dirt(60, 30);
  picture.Erase({10, 10}, {10, 10}, 2, false);
  picture.Erase({10, 10}, {40, 10}, 2, true);
  EXPECT_EQ(ClearedWithin(picture, {10, 8}, {41, 12}), 31 * 4);
  EXPECT_EQ(ClearedWithin(picture, {12, 13}, {38, 30}), 0);
}

// Clear art counts for nothing, the edge clips the brush, a stroke that stands still does nothing,
// and a pixel is counted once.
TEST(ErasablePicture, CountsOnlyWhatItReallyClears) {
  PixelPicture art(20, 20, kDirt);
  for (int y = 0; y < 20; ++y) art.Set(0, y, {});
  ErasablePicture picture;
  picture.Load(art);
  EXPECT_EQ(picture.ClearInArt(), 20);
  const int atTheEdge = picture.Erase({0, 10}, {0, 10}, 2, false);
  // The box ends before x = 2, and the column x = 0 was clear already: (1, 9), (1, 10), (1, 11).
  EXPECT_EQ(atTheEdge, 3);
  EXPECT_EQ(picture.Erase({0, 10}, {0, 10}, 2, true), 0);
  EXPECT_EQ(picture.Erase({0, 10}, {0, 10}, 2, false), 0);
  EXPECT_FLOAT_EQ(MarginFromArt(picture, 0.1f), 20 + 0.1f * 380);
}

}  // namespace
}  // namespace hyper
