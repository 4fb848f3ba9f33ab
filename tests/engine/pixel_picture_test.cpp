/*
 * Checks pictures whose pixels code can set: reading and writing them, cutting parts out of them,
 * drawing them and filling them from the screen. The first tests look at pixel data directly,
 * while those on DrawnPixels examine a photograph of a canvas. Marked gives a pattern that differs
 * from its mirror images, so a flipped axis shows as a wrong colour. Rows count up from the bottom
 * in pictures but down from the top in bitmaps, and At converts between the two. A screen read is
 * a request, answered when a frame is drawn.
 */
#include "engine/render/camera.h"
#include "engine/render/picture_pixels.h"
#include "engine/scene/world.h"

#include "engine_test.h"
#include "support/photographer.h"

namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kClear{};

using Pixels = EngineTest;

// The bottom row red, the rest clear, and one blue pixel at the top right.
PixelPicture Marked(int width, int height) {
  PixelPicture picture(width, height);
  for (int x = 0; x < width; ++x) picture.Set(x, 0, kRed);
  picture.Set(width - 1, height - 1, kBlue);
  return picture;
}

TEST_F(Pixels, AreReadAndWrittenRowByRowFromTheBottomAndStrayWritesAreIgnored) {
  PixelPicture picture = Marked(4, 3);
  const struct {
    int x, y;
    Rgba seen;
  } cases[] = {{0, 0, kRed},   {3, 0, kRed},    {3, 2, kBlue},  {0, 2, kClear},
               {1, 1, kClear}, {-1, 0, kClear}, {4, 2, kClear}, {0, 3, kClear}};
  for (const auto& [x, y, seen] : cases) {
    EXPECT_EQ(picture.Get(x, y), seen) << x << ", " << y;
    if (picture.Contains(x, y)) {
      EXPECT_EQ(picture.Pixels()[y * 4 + x], seen);
    }
  }
  // Copies share their pixels: what is later written through picture is also seen through shared.
  const PixelPicture shared = picture;
  const Lines lines = DebugLinesOf([&] {
    picture.Set(4, 0, kBlue);
    // This second stray write is dropped without a line of its own, so three refused calls leave
    // two lines in the log.
    picture.Set(-1, -1, kBlue);
    // A 4 by 3 picture holds 12 colours, so 11 are refused as a whole and the bottom left pixel
    // stays red.
    picture.SetPixels(std::vector<Rgba>(11));
  });
  EXPECT_THAT(lines, ElementsAre(HasSubstr("(4, 0) outside a picture of 4 x 3"),
                                 HasSubstr("11 pixels do not fit")));
  EXPECT_EQ(shared.Get(0, 0), kRed);
  picture.SetPixels(std::vector<Rgba>(12, kBlue));
  EXPECT_EQ(shared.Get(0, 0), kBlue);
}

TEST_F(Pixels, ABakedPicturesPixelsComeUpTheRightWayRound) {
  const PixelPicture marked = Marked(3, 2);
  const auto file = TemporaryFolder() / "marked.png";
  ASSERT_TRUE(platform::SavePng(ToBitmap(*marked.sheet(), {0, 0, 3, 2}, false), file));
  std::ifstream in(file, std::ios::binary);
  const Picture baked = Picture::FromFileBytes({std::istreambuf_iterator<char>(in), {}});
  const PixelPicture copy = PixelPicture::CopyOf(baked);
  EXPECT_EQ(copy.Width(), 3);
  EXPECT_EQ(copy.Height(), 2);
  EXPECT_TRUE(std::ranges::equal(copy.Pixels(), marked.Pixels()));
}

TEST_F(Pixels, PicturesMadeOfThemHaveTheirPartPivotAndScale) {
  const PixelPicture marked = Marked(10, 6);
  // The part asked for is clipped to the 10 by 6 sheet: 5 by 5 from (8, 4) leaves 2 by 2, and at 2
  // pixels per unit that makes a size of 1 by 1.
  const struct {
    PixelRect asked, made;
    float pixelsPerUnit;
    Vec2 size;
  } cases[] = {
      {{0, 0, 10, 6}, {0, 0, 10, 6}, 100, {0.1f, 0.06f}},
      {{6, 0, 4, 6}, {6, 0, 4, 6}, 1, {4, 6}},
      {{8, 4, 5, 5}, {8, 4, 2, 2}, 2, {1, 1}},
  };
  for (const auto& [asked, made, pixelsPerUnit, size] : cases) {
    const Picture picture = marked.MakePicture(asked, {0.25f, 0.5f}, pixelsPerUnit);
    EXPECT_EQ(picture.info()->area, made);
    EXPECT_EQ(picture.Pivot(), Vec2(0.25f, 0.5f));
    EXPECT_NEAR(picture.Size().x, size.x, 1e-6);
    EXPECT_NEAR(picture.Size().y, size.y, 1e-6);
    const PixelPicture part = PixelPicture::CopyOf(picture);
    // Each part reaches the sheet's top right corner, so its last pixel is the blue one; its first
    // is red only if the part starts on the bottom row.
    EXPECT_EQ(part.Get(made.width - 1, made.height - 1), kBlue);
    EXPECT_EQ(part.Get(0, 0), made.y == 0 ? kRed : kClear);
  }
  // x = 10 is just past the last column, so clipping leaves nothing and the result tests as false.
  EXPECT_FALSE(marked.MakePicture({10, 0, 4, 4}));
}

TEST_F(Pixels, WithNothingDrawingNoScreenIsReadNorFileWrittenAndThatIsSaidOnce) {
  PixelPicture shot = Marked(4, 4);
  std::optional<std::filesystem::path> saved;
  const Lines lines = DebugLinesOf([&] {
    ReadScreenInto(shot);
    saved = SaveToCache(shot, "shared img.png");
    ReadScreenInto(shot);
  });
  RunFrames(1);
  EXPECT_THAT(lines, ElementsAre(HasSubstr("nothing draws the game")));
  EXPECT_FALSE(saved);
  EXPECT_EQ(shot.Get(0, 0), kRed);
}

// Within a step or two of filtering.
MATCHER_P(Shows, colour, "") {
  const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
  return near(arg.r, colour.r) && near(arg.g, colour.g) && near(arg.b, colour.b) &&
         near(arg.a, colour.a);
}

class DrawnPixels : public EngineTest {
 protected:
  // Opaque black lies behind whatever a test adds, so a clear pixel comes out as (0, 0, 0, 255).
  DrawnPixels() { canvas->Child("black").Add<Image>(Color::Hex(0), kScreenSize); }

  // The colour at a screen pixel, y up.
  static Rgba At(const platform::Bitmap& photo, int x, int y) {
    // Bitmap rows run from the top, so y = 0 picks row height - 1.
    const platform::Pixel pixel = photo.pixels.at((photo.height - 1 - y) * photo.width + x);
    return {pixel.r, pixel.g, pixel.b, pixel.a};
  }

  Photographer camera{*game};
};

TEST_F(DrawnPixels, GoUpOnceAFrameOnlyWhenChanged) {
  PixelPicture pixels = Marked(2, 2);
  // At 0.01 pixels per unit each pixel covers 100 by 100 of the 720 by 1280 screen. Centred on
  // (360, 640), the picture starts at (260, 540), so (310, 590) is the middle of its pixel (0, 0).
  // The corner piece hangs by its lower left at (160, 640), with its middle at (210, 690).
  Image& image =
      canvas->Child("pixels").Add<Image>(pixels.MakePicture({0, 0, 2, 2}, Vec2(0.5f), 0.01f));
  // Another part of the same pixels, in the same frame.
  canvas->Child("corner").At(-200, 0).Add<Image>(pixels.MakePicture({1, 1, 1, 1}, {}, 0.01f));
  Settle();
  const auto uploads = [&] { return camera.renderer().pictures().pixelUploads(); };
  auto photo = camera.Photograph();
  EXPECT_EQ(uploads(), 2);
  EXPECT_THAT(At(photo, 210, 690), Shows(kBlue));
  EXPECT_THAT(At(photo, 310, 590), Shows(kRed));
  EXPECT_THAT(At(photo, 410, 690), Shows(kBlue));
  EXPECT_THAT(At(photo, 310, 690), Shows(Rgba(0, 0, 0, 255)));

  camera.Draw();
  EXPECT_EQ(uploads(), 2);
  // Three writes raise the count by two: uploads follow the drawn frame, not each Set.
  pixels.Set(0, 1, kBlue);
  pixels.Set(1, 0, kBlue);
  pixels.Set(0, 0, kBlue);
  image.picture = pixels.MakePicture({0, 0, 2, 2}, Vec2(0.5f), 0.01f);
  photo = camera.Photograph();
  EXPECT_EQ(uploads(), 4);
  EXPECT_THAT(At(photo, 310, 590), Shows(kBlue));
  EXPECT_THAT(At(photo, 210, 690), Shows(kBlue));
}

// A large picture's texture is taken over by the next of its size: each shows its own pixels.
TEST_F(DrawnPixels, LargePicturesOfOneSizeEachShowTheirOwnPixels) {
  constexpr int kSide = 600;
  PixelPicture pixels(kSide, kSide);
  // At half a pixel per unit 600 pixels span 1200, from 40 to 1240 up the screen, so both points
  // sampled below lie well inside.
  Image& image =
      canvas->Child("large").Add<Image>(pixels.MakePicture({0, 0, kSide, kSide}, Vec2(0.5f), 0.5f));
  Settle();
  for (const Rgba colour : {kRed, kBlue, Rgba(0, 255, 0, 255), Rgba(255, 255, 0, 255)}) {
    for (int x = 0; x < kSide; ++x) {
      for (int y = 0; y < kSide; ++y) pixels.Set(x, y, colour);
    }
    image.picture = pixels.MakePicture({0, 0, kSide, kSide}, Vec2(0.5f), 0.5f);
    const auto photo = camera.Photograph();
    EXPECT_THAT(At(photo, 360, 640), Shows(colour));
    EXPECT_THAT(At(photo, 360, 700), Shows(colour));
  }
}

TEST_F(DrawnPixels, TheScreenIsReadAfterTheFrameIsDrawnAndCanBeSavedAsAFile) {
  canvas->Child("corner").At(-310, -590).Add<Image>(Color{1, 0, 0}, Vec2(100));
  Settle();
  ScreenReader reader;
  // The screen is 720 pixels wide, so columns from 720 on receive nothing and stay clear.
  PixelPicture before(1280, 1280), after(1280, 1280);
  ReadScreenInto(before);
  ReadScreenInto(after, 10, 20);
  RunFrames(1);
  EXPECT_TRUE(reader.Wanted());
  reader.Deliver(camera.Photograph());
  EXPECT_FALSE(reader.Wanted());

  EXPECT_EQ(before.Get(5, 5), kRed);
  EXPECT_EQ(before.Get(95, 95), kRed);
  EXPECT_EQ(before.Get(105, 5), Rgba(0, 0, 0, 255));
  EXPECT_EQ(before.Get(719, 1279), Rgba(0, 0, 0, 255));
  EXPECT_EQ(before.Get(720, 0), kClear);
  // With the offset (10, 20) the screen's (5, 5) lands on (15, 25), and what lies left of or below
  // the offset is untouched.
  EXPECT_EQ(after.Get(15, 25), kRed);
  EXPECT_EQ(after.Get(5, 5), kClear);

  const auto saved = SaveToCache(before, "shared img.png");
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, TemporaryCacheFolder() / "shared img.png");
  const auto file = platform::LoadBitmap(*saved);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->width, 1280);
  EXPECT_EQ(file->height, 1280);
  EXPECT_EQ(At(*file, 5, 5), kRed);
}

TEST_F(DrawnPixels, WhateverDrawsTheGameAnswersAScreenRead) {
  canvas->Child("corner").At(-310, -590).Add<Image>(Color{1, 0, 0}, Vec2(100));
  Settle();
  PixelPicture screen(720, 1280);
  ReadScreenInto(screen);
  camera.Draw();
  EXPECT_EQ(screen.Get(50, 50), kRed);
  EXPECT_EQ(screen.Get(150, 50), Rgba(0, 0, 0, 255));
}

// Ads stand for what the platform draws over the game: a read of the screen sees the game below.
TEST_F(DrawnPixels, AScreenReadSeesTheGameButNotWhatThePlatformDrawsOverIt) {
  canvas->Child("corner").At(-310, -590).Add<Image>(Color{1, 0, 0}, Vec2(100));
  Node* overlay = nullptr;
  Build([&](Scene& scene) {
    overlay = &scene.Canvas(kScreenSize, "Ad");
    overlay->Child("card").At(-310, -590).Add<Image>(Color{0, 0, 1}, Vec2(100));
  });
  overlay->Persist(kPlatformOverlayLayer);
  // The result must hold without a Camera component added here and then with one. The red square
  // and the blue card cover the same 100 by 100, so each source can show just one of them.
  for (const bool throughACamera : {false, true}) {
    SCOPED_TRACE(throughACamera);
    if (throughACamera) Build([](Scene& scene) { scene.Child("Camera").Add<Camera>(); });
    Settle();
    PixelPicture screen(720, 1280);
    ReadScreenInto(screen);
    const auto photo = camera.Photograph();
    EXPECT_EQ(screen.Get(50, 50), kRed);
    EXPECT_THAT(At(photo, 50, 50), Shows(kBlue));
  }
}

}  // namespace
