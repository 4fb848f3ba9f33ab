#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/render/batcher.h"
#include "engine/render/lettering.h"
#include "engine/render/sprite.h"
#include "support/game_test.h"
#include "support/photographer.h"

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kGreen{0, 1, 0};

class Drawing : public GameTest {
 protected:
  // On black, with the canvas's own coordinates.
  platform::Bitmap Photograph(const std::function<void(Node&)>& build) {
    game->world.ClearScene();
    BuildCanvas([&](Node& canvas) {
      canvas.Add<Image>(Color::Hex(0), kScreenSize);
      build(canvas);
    });
    return camera.Photograph();
  }

  static testing::AssertionResult Is(const platform::Bitmap& photo, Vec2 at, Color wanted) {
    const platform::Pixel pixel = photo.pixels.at((640 - at.y) * photo.width + at.x + 360);
    const glm::vec3 seen = glm::vec3(pixel.r, pixel.g, pixel.b) / 255.f;
    if (glm::distance(seen, {wanted.r, wanted.g, wanted.b}) < 0.02f) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << fmt::format("({}, {}) is {} {} {}", at.x, at.y, seen.r, seen.g, seen.b);
  }

  Photographer camera{*game};
};

TEST_F(Drawing, FollowsTreeOrderAlphasAndMasks) {
  const auto photo = Photograph([](Node& canvas) {
    canvas.Child("Nearer in z").At({-200, 400, -10}).Add<Image>(kRed, Vec2(100));
    canvas.Child("Later").At(-200, 400).Add<Image>(kBlue, Vec2(50));

    Node& group = canvas.Child("Group").At(200, 400).Add<CanvasGroup>(0.5f).node();
    group.Child("Faded").Add<Image>(kRed.WithAlpha(3), Vec2(100)).CrossFadeAlpha(0.5f, 0);

    Node& mask = canvas.Child("Mask").Add<RectMask>(Vec2(100)).node();
    mask.Child("Large").Add<Image>(kRed, Vec2(400));

    Image& off = canvas.Child("Off").At(0, -400).Add<Image>(kRed, Vec2(200));
    off.SetEnabled(false);
    off.node().Child("Child").Add<Image>(kBlue, Vec2(50));
  });
  EXPECT_TRUE(Is(photo, {-200, 400}, kBlue));
  EXPECT_TRUE(Is(photo, {200, 400}, {0.25f, 0, 0}));
  EXPECT_TRUE(Is(photo, {45, 45}, kRed));
  EXPECT_TRUE(Is(photo, {55, 0}, {0, 0, 0}));
  EXPECT_TRUE(Is(photo, {0, -400}, kBlue));
  EXPECT_TRUE(Is(photo, {60, -400}, {0, 0, 0}));
}

TEST_F(Drawing, FillsGrowFromTheirEdge) {
  const struct {
    Fill fill;
    float amount;
    Vec2 inside, outside;
  } cases[] = {
      {Fill::FromLeft, 0.25f, {-60, 0}, {-40, 0}},   {Fill::FromRight, 0.25f, {60, 0}, {40, 0}},
      {Fill::FromBottom, 0.25f, {0, -60}, {0, -40}}, {Fill::FromTop, 0.25f, {0, 60}, {0, 40}},
      {Fill::Clockwise, 0.25f, {50, 5}, {50, -5}},   {Fill::Clockwise, 0.75f, {-50, -5}, {-50, 5}},
  };
  for (const auto& row : cases) {
    const auto photo = Photograph([&](Node& canvas) {
      canvas.Child("Bar").Add<Image>(kRed, Vec2(200)).SetFillAmount(row.amount).fill = row.fill;
    });
    EXPECT_TRUE(Is(photo, row.inside, kRed));
    EXPECT_TRUE(Is(photo, row.outside, {0, 0, 0}));
  }
}

// A tint just short of opaque looks the same, but hides nothing from the batcher and is blended
// throughout.
TEST_F(Drawing, SkippingWhatIsCoveredChangesNoPixel) {
  const auto photograph = [&](float alpha) {
    return Photograph([&](Node& canvas) {
      canvas.Sprite("Ward", "kit/ward");
      canvas.Sprite("Doctor", "kit/doctor").At(-150, 100).Turned(20);
      canvas.Sprite("Panel", "kit/panel").Scaled(2).image().color.a = alpha;
      canvas.Sprite("Blanket", "kit/blanket").At(90, 200).Scaled(-1, 1).image().color.a = alpha;
    });
  };
  const auto skipping = photograph(1), whole = photograph(0.9999f);
  int different = 0;
  for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
    different += std::abs(skipping.pixels[i].g - whole.pixels[i].g) > 12;
  }
  EXPECT_EQ(different, 0);
}

// Scattered specks, as on a backdrop of cells: the strips cover every pixel with ink, none twice,
// and leave out the wide clear gaps between specks in the same rows, but not a narrow one.
TEST(Cutouts, StripsCoverTheInkAndLeaveWideClearGapsOut) {
  constexpr int kSide = 300;
  platform::Bitmap specks{kSide, kSide, std::vector<platform::Pixel>(kSide * kSide)};
  const auto dab = [&](int left, int top, int size) {
    for (int y = top; y < top + size; ++y) {
      for (int x = left; x < left + size; ++x) specks.pixels[y * kSide + x] = {90, 30, 200, 255};
    }
  };
  dab(10, 10, 20), dab(200, 20, 30), dab(240, 15, 10), dab(120, 150, 60), dab(5, 280, 4);
  const Cutout cut{specks};
  int covered = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // At the pixel's centre, in the picture's units, y up.
      const Vec2 at((x + 0.5f) / kSide, 1 - (y + 0.5f) / kSide);
      const auto over =
          std::ranges::count_if(cut.strips, [&](const Rect& s) { return s.Contains(at); });
      EXPECT_LE(over, 1) << x << "," << y;
      if (specks.pixels[y * kSide + x].a) {
        EXPECT_EQ(over, 1) << x << "," << y;
      }
      covered += over > 0;
    }
  }
  // Bands of rows drawn right across the ink would be some 21,000 pixels; the gap of 170 between
  // the specks at the top saves about 8,000 of them.
  EXPECT_LT(covered, 15000);
  // The gap of 10 between the two specks at the top right is drawn over, in one strip.
  EXPECT_EQ(std::ranges::count_if(cut.strips,
                                  [](const Rect& s) {
                                    return s.Contains({235.f / kSide, 1 - 25.f / kSide});
                                  }),
            1);
}

// A round-cornered card: its opaque middle goes unblended, its corners blended, and together they
// fill the card once, no pixel left out or drawn twice.
TEST_F(Drawing, AnOpaqueMiddleIsDrawnUnblendedAndTheRestBlended) {
  platform::Bitmap card{200, 200, std::vector<platform::Pixel>(200 * 200, {200, 80, 40, 255})};
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      const int dx = std::max({20 - x, x - 179, 0}), dy = std::max({20 - y, y - 179, 0});
      if (dx * dx + dy * dy > 400) card.pixels[y * 200 + x] = {};
    }
  }
  const Sprite sprite{Cutout(std::move(card))};
  const Rect place{{-200, -200}, {200, 200}};
  Batcher batcher;
  const auto areas = [&](Color tint) {
    const Stamp stamp{&sprite, Affine::Onto(place), Polygon(place), tint};
    batcher.Build(std::span(&stamp, 1));
    std::array<double, 2> area{};  // unblended, blended
    for (const platform::Batch& batch : batcher.batches()) {
      for (int i = batch.first; i + 2 < batch.first + batch.count; i += 3) {
        const auto& [a, b, c] =
            std::tie(batcher.vertices()[i], batcher.vertices()[i + 1], batcher.vertices()[i + 2]);
        area[batch.blend] += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2 *
                             kScreenSize.x * kScreenSize.y / 4;
      }
    }
    return area;
  };
  const auto opaque = areas(Color{1, 1, 1});
  EXPECT_GT(opaque[0], 300.0 * 300);
  EXPECT_NEAR(opaque[0] + opaque[1], 400.0 * 400, 400.0 * 400 * 0.01);
  // A tint short of opaque leaves every pixel blended.
  const auto faded = areas(Color{1, 1, 1}.WithAlpha(0.9f));
  EXPECT_EQ(faded[0], 0);
  EXPECT_NEAR(faded[1], opaque[0] + opaque[1], 1);
}

// Batches are joined across other draws, which must not change what lies on top of what.
TEST_F(Drawing, JoiningBatchesKeepsWhatOverlapsInOrder) {
  const auto photo = Photograph([](Node& canvas) {
    canvas.Child("Under").Add<Image>(kRed, Vec2(200));
    canvas.Child("Veil").At(50, 50).Add<Image>(kBlue.WithAlpha(0.5f), Vec2(100));
    canvas.Child("Over").At(50, 50).Add<Image>(kGreen, Vec2(40));
    canvas.Child("Apart").At(-250, -400).Add<Image>(kRed, Vec2(40));
    canvas.Child("Veiled").At(-250, -400).Add<Image>(kBlue.WithAlpha(0.5f), Vec2(20));
  });
  EXPECT_TRUE(Is(photo, {50, 50}, kGreen));
  EXPECT_TRUE(Is(photo, {85, 85}, {0.5f, 0, 0.5f}));
  EXPECT_TRUE(Is(photo, {-50, -50}, kRed));
  EXPECT_TRUE(Is(photo, {-250, -400}, {0.5f, 0, 0.5f}));
  EXPECT_TRUE(Is(photo, {-265, -400}, kRed));
}

TEST_F(Drawing, OutlinesSurroundWrappedText) {
  const auto photo = Photograph([](Node& canvas) {
    canvas.Add<Text>(
        "I I",
        TextStyle{
            .size = 200, .color = kRed, .outline = 20, .outlineColor = kBlue, .wrapWidth = 60});
  });
  for (const float line : {118, -118}) {
    EXPECT_TRUE(Is(photo, {0, line}, kRed));
    EXPECT_TRUE(Is(photo, {26, line}, kBlue));
    EXPECT_TRUE(Is(photo, {60, line}, {0, 0, 0}));
  }
}

// A picture's mipmaps are made of the pixels it went up with when it is much reduced in its first
// frame, and of the texture read back when it is reduced only later: both give the same picture.
TEST_F(Drawing, MipmapsOfThePixelsHeldAndOfTheTextureReadBackAgree) {
  // Red above blue, with a green stripe down the right, so that a flip either way shows.
  platform::Bitmap pattern{301, 301, std::vector<platform::Pixel>(301 * 301)};
  for (int y = 0; y < 301; ++y) {
    for (int x = 0; x < 301; ++x) {
      pattern.pixels[y * 301 + x] = x > 225   ? platform::Pixel{0, 255, 0, 255}
                                    : y < 150 ? platform::Pixel{255, 0, 0, 255}
                                              : platform::Pixel{0, 0, 255, 255};
    }
  }
  const auto file = std::filesystem::path(testing::TempDir()) / "mipmap_pattern.png";
  ASSERT_TRUE(platform::SavePng(pattern, file));
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  const Vec2 reduced{60};
  const auto firstReduced = Photograph([&](Node& canvas) {
    canvas.Child("Pattern").Add<Image>(Picture::FromFileBytes(bytes)).SetSize(reduced);
  });
  Image* later = nullptr;
  Photograph([&](Node& canvas) {
    later = &canvas.Child("Pattern").Add<Image>(Picture::FromFileBytes(bytes)).SetSize(Vec2(301));
  });
  later->SetSize(reduced);
  const auto reducedLater = camera.Photograph();
  for (const auto& [at, colour] :
       {std::pair{Vec2{-10, 15}, kRed}, {{-10, -15}, kBlue}, {{25, 0}, kGreen}}) {
    EXPECT_TRUE(Is(firstReduced, at, colour));
    EXPECT_TRUE(Is(reducedLater, at, colour));
  }
  int different = 0;
  for (std::size_t i = 0; i < firstReduced.pixels.size(); ++i) {
    different += std::abs(firstReduced.pixels[i].r - reducedLater.pixels[i].r) > 2 ||
                 std::abs(firstReduced.pixels[i].b - reducedLater.pixels[i].b) > 2;
  }
  EXPECT_EQ(different, 0);
}

TEST_F(GameTest, ASizeNothingNewIsSetInForTenSecondsIsClosedUntilWantedAgain) {
  Lettering lettering(game->assets.folder());
  const TextStyle big{.size = 80}, small{.size = 30};
  ASSERT_FALSE(lettering.Set("Level 1", big).empty());
  for (int frame = 0; frame < 400; ++frame) lettering.EndFrame();
  ASSERT_FALSE(lettering.Set("10", small).empty());
  EXPECT_EQ(lettering.OpenSizes(), 2);
  for (int frame = 0; frame < 300; ++frame) lettering.EndFrame();
  EXPECT_EQ(lettering.OpenSizes(), 1);
  EXPECT_FALSE(lettering.Set("Level 2", big).empty());
  EXPECT_EQ(lettering.OpenSizes(), 2);
}

TEST_F(GameTest, ASceneChangeReleasesThePicturesThatNothingHolds) {
  GameConfig config = Config();
  config.scenes.Add("Busy", [](Scene& scene) {
    scene.Canvas(kScreenSize).Sprite("Kept", "kit/coin").Persist();
    scene.Canvas(kScreenSize).Sprite("Ward", "kit/ward").Sprite("Unseen", "kit/star").Hidden();
  });
  config.scenes.Add("Bare", [](Scene&) {});
  Restart(config);
  Photographer camera(*game);
  for (const auto& [scene, pictures] : {std::pair{"Busy", 3}, {"Bare", 1}}) {
    LoadScene(scene);
    RunFrames(1);
    camera.Draw();
    EXPECT_EQ(camera.renderer().pictures().loadedCount(), pictures) << scene;
  }
}

// Plays a frame and draws it: how many pictures have gone to the graphics card by then.
int DrawnFrame(Game& game, Photographer& camera) {
  game.Frame();
  camera.Draw();
  return camera.renderer().pictures().takenUp();
}

TEST_F(GameTest, AHiddenPanelsPicturesGoUpInQuietFramesBeforeItOpens) {
  GameConfig config = Config();
  config.scenes.Add("Play", [](Scene& scene) {
    Node& canvas = scene.Canvas(kScreenSize);
    canvas.Sprite("Shown", "kit/coin");
    Node& panel = canvas.Child("Panel").Hidden();
    panel.Sprite("Star", "kit/star");
    // A full-screen picture is left to the frame that shows it: it takes milliseconds to go up.
    panel.Sprite("Backdrop", "kit/ward");
  });
  Restart(config);
  Photographer camera(*game);
  LoadScene("Play");
  const auto& pictures = camera.renderer().pictures();
  const auto frame = [&] { return DrawnFrame(*game, camera); };
  const int changed = frame();
  // The star is decoded on a worker thread; the backdrop never goes up ahead.
  for (int i = 0; i < 200 && frame() < changed + 1; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_EQ(pictures.takenUp(), changed + 1);
  game->world.SceneRoot().Descendant("Panel")->SetActive(true);
  EXPECT_EQ(frame(), changed + 2) << "only the backdrop is left to the frame that opens the panel";
}

TEST_F(GameTest, TheNextScenesFirstPicturesHeldOnTheWayAreDecodedBeforeTheChange) {
  GameConfig config = Config();
  config.scenes.Add("Menu",
                    [](Scene& scene) { scene.Canvas(kScreenSize).Sprite("Shown", "kit/coin"); });
  config.scenes.Add("Game",
                    [](Scene& scene) { scene.Canvas(kScreenSize).Sprite("Star", "kit/star"); },
                    {"kit/star"});
  Restart(config);
  Photographer camera(*game);
  LoadScene("Menu");
  const auto& pictures = camera.renderer().pictures();
  const auto frame = [&] { return DrawnFrame(*game, camera); };
  for (int i = 0; i < 5; ++i) frame();
  const int shown = pictures.takenUp();
  // Held while the menu plays, as a loading panel does: decoded, then taken up in a quiet frame.
  HoldFirstPicturesOf(game->world.SceneRoot(), "Game");
  for (int i = 0; i < 200 && frame() == shown; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(pictures.takenUp(), shown + 1);
  LoadScene("Game");
  EXPECT_EQ(frame(), shown + 1) << "the change finds the star up already";
}

TEST_F(GameTest, AHolderThatMakesRoomHasItMadeAheadAndThePictureShowsTheSameInIt) {
  GameConfig config = Config();
  // Full-screen pictures, one held as a scene that leads to it holds it.
  config.scenes.Add("Ahead", [](Scene& scene) {
    Node& canvas = scene.Canvas(kScreenSize);
    auto& ahead = canvas.Add<PicturesAhead>();
    ahead.pictures = {"kit/ward"};
    ahead.makeRoom = true;
    canvas.Child("Plain").Add<PicturesAhead>().pictures = {"kit/sky"};
  });
  config.scenes.Add("Shown",
                    [](Scene& scene) { scene.Canvas(kScreenSize).Sprite("Ward", "kit/ward"); });
  config.scenes.Add("Bare", [](Scene&) {});
  Restart(config);
  Photographer camera(*game);
  const auto& pictures = camera.renderer().pictures();
  const auto frame = [&] { return DrawnFrame(*game, camera); };
  LoadScene("Ahead");
  for (int i = 0; i < 200 && pictures.roomsMade() == 0; ++i) {
    frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  for (int i = 0; i < 20; ++i) {
    frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(pictures.roomsMade(), 1) << "only the holder that asks has room made";
  EXPECT_EQ(pictures.takenUp(), 0) << "the pixels wait for the frame that shows them";
  game->world.SceneRoot().Descendant("Canvas")->Sprite("Ward", "kit/ward");
  const platform::Bitmap inRoom = camera.Photograph();
  EXPECT_EQ(pictures.takenUp(), 1);
  // Long enough for its texture to be let go of, so that it goes up afresh.
  LoadScene("Bare");
  for (int i = 0; i < 40; ++i) frame();
  LoadScene("Shown");
  game->Frame();
  const platform::Bitmap afresh = camera.Photograph();
  EXPECT_EQ(pictures.roomsMade(), 1);
  ASSERT_EQ(inRoom.pixels.size(), afresh.pixels.size());
  EXPECT_EQ(std::memcmp(inRoom.pixels.data(), afresh.pixels.data(),
                        inRoom.pixels.size() * sizeof(platform::Pixel)),
            0);
}

}  // namespace
