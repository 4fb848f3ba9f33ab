/*
 * Halves small hand-made bitmaps and compares the pixels with values worked out by hand. One test
 * halves single rows of even and odd length to pin down where a new pixel samples the old ones;
 * the other halves a square twice, feeding the first result into the second call.
 */
#include <gtest/gtest.h>

#include "platform/bitmap.h"

namespace {

using platform::Bitmap;
using platform::Pixel;

// Only red varies. Alpha is 255 throughout, so any other alpha in a result shows sample weights
// that do not add up to one.
Bitmap Row(std::initializer_list<std::uint8_t> reds) {
  Bitmap bitmap{static_cast<int>(reds.size()), 1, {}};
  for (const std::uint8_t red : reds) bitmap.pixels.push_back({red, 0, 0, 255});
  return bitmap;
}

TEST(Mipmaps, EachPixelIsTakenWhereItsMiddleFallsAndTheEdgesStayPut) {
  const struct {
    const char* name;
    Bitmap from;
    int width, height;
    std::vector<std::uint8_t> reds;
  } cases[] = {
      {"pairs", Row({0, 100, 200, 250}), 2, 1, {50, 225}},
      // Three over one: the middle of the three.
      {"odd", Row({30, 60, 90}), 1, 1, {60}},
      // Five over two: the new middles fall at 0.75 and 3.25 of the old pixels.
      {"odd and longer", Row({0, 100, 100, 200, 0}), 2, 1, {75, 150}},
      {"one pixel", Row({77}), 1, 1, {77}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const Bitmap half = platform::Halved(row.from);
    // A wrong size ends the test before the loop indexes pixels that may not exist.
    ASSERT_EQ(half.width, row.width);
    ASSERT_EQ(half.height, row.height);
    for (std::size_t i = 0; i < row.reds.size(); ++i) {
      EXPECT_EQ(half.pixels[i].r, row.reds[i]) << i;
      EXPECT_EQ(half.pixels[i].a, 255);
    }
  }
}

TEST(Mipmaps, HalveBothWaysDownToOnePixel) {
  // A picture of four quarters, each its own colour, alpha premultiplied.
  Bitmap square{4, 4, std::vector<Pixel>(16)};
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      square.pixels[y * 4 + x] = x < 2 ? (y < 2 ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 0, 0})
                                       : (y < 2 ? Pixel{0, 255, 0, 255} : Pixel{0, 0, 128, 128});
    }
  }
  // The new middles fall at 0.5 and 2.5, inside one quarter each, so no colours mix yet.
  const Bitmap half = platform::Halved(square);
  ASSERT_EQ(half.width, 2);
  EXPECT_EQ(half.pixels[0].r, 255);
  EXPECT_EQ(half.pixels[1].g, 255);
  EXPECT_EQ(half.pixels[2].a, 0);
  EXPECT_EQ(half.pixels[3].b, 128);
  const Bitmap last = platform::Halved(half);
  ASSERT_EQ(last.width * last.height, 1);
  EXPECT_EQ(last.pixels[0].a, 160);  // (255 + 255 + 0 + 128) / 4, rounded
}

}  // namespace
