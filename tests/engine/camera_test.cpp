/*
 * Checks how cameras turn world points into screen pixels and back, how taps and triggers follow
 * them, and what a photographed frame shows. The fixtures add cameras and one-unit squares through
 * Build, and CameraDrawing reads single pixels of the photos. The screen is 720 by 1280 with y up,
 * so a camera of size 5 shows 1280 / 10 = 128 pixels a unit, and the expected pixels follow from
 * that.
 */
#include "engine_test.h"
#include "support/photographer.h"

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Vec2 kCentre{360, 640};

class Cameras : public EngineTest {
 protected:
  Camera& AddCamera(Vec3 position, Vec3 rotation = {}) {
    Camera* camera = nullptr;
    Build([&](Scene& scene) {
      Node& node = scene.Child("Camera");
      node.SetLocalPosition(position);
      node.SetLocalRotation(rotation);
      camera = &node.Add<Camera>();
    });
    return *camera;
  }

  Node& AddSquare(const char* name, Vec3 position, Color color = kRed) {
    Node* square = nullptr;
    Build([&](Scene& scene) {
      square = &scene.Child(name).At(position);
      square->Add<Image>(color, Vec2(1)).takesPointer = true;
    });
    return *square;
  }
};

TEST_F(Cameras, MapTheWorldToTheScreenAndBack) {
  const float tan30 = std::tan(glm::radians(30.f));
  // At size 10 a unit is 64 pixels, so x = 3 seen from x = 2 lands at 360 + 64 = 424. Rolled by 90
  // degrees, the camera's right is world +y, so (0, 1) shows to the right of the centre. A 60
  // degree view reaches 10 * tan(30) up at a distance of 10, which is the top edge, 1280.
  const struct {
    const char* name;
    Projection projection;
    Vec3 position, rotation;
    float size;
    Vec3 point;
    Vec2 pixel;
  } cases[] = {
      {"the fixed view's", Projection::Orthographic, {0, 0, -10}, {}, 5, {1, 0}, {488, 640}},
      {"moved and wider", Projection::Orthographic, {2, 1, -10}, {}, 10, {3, 1}, {424, 640}},
      {"rolled", Projection::Orthographic, {0, 0, -10}, {0, 0, 90}, 5, {0, 1}, {488, 640}},
      {"in perspective",
       Projection::Perspective,
       {0, 0, -10},
       {},
       60,
       {0, 10 * tan30},
       {360, 1280}},
      {"turned to +x", Projection::Perspective, {0, 0, -10}, {0, 90, 0}, 60, {5, 0, -10}, kCentre},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    game->world.ClearScene();
    Camera& camera = AddCamera(row.position, row.rotation);
    // The row's size is half the visible height for an orthographic camera, but the whole vertical
    // angle in degrees for a perspective one.
    camera.projection = row.projection;
    (row.projection == Projection::Orthographic ? camera.size : camera.fieldOfView) = row.size;
    const Vec2 pixel = camera.WorldToScreen(row.point);
    EXPECT_NEAR(pixel.x, row.pixel.x, 0.01f);
    EXPECT_NEAR(pixel.y, row.pixel.y, 0.01f);
    // A pixel stands for a whole line of points, so the way back also needs the distance along the
    // camera's view: 10 in the first row, 5 in the last.
    const float depth = (camera.WorldToCamera() * glm::vec4(row.point, 1)).z;
    const Vec3 back = camera.ScreenToWorld(row.pixel, depth);
    EXPECT_NEAR(glm::distance(glm::vec3(back), glm::vec3(row.point)), 0, 1e-3f);
  }
}

TEST_F(Cameras, ThePointerReachesTheWorldThroughTheCameraAndCanvasesFirst) {
  Camera& camera = AddCamera({3, 0, -10});
  camera.size = 2.5f;
  Node& square = AddSquare("Square", {3.5f, 0});
  int clicks = 0;
  square.Pointer().onClick.Add([&] { ++clicks; });
  const Vec2 onSquare = kCentre + Vec2(128, 0);  // half a unit right, at 256 pixels a unit
  EXPECT_EQ(ScreenPixelOf(square), onSquare);

  // At 128 pixels a unit this is x = 360 + 448 = 808, which the camera takes for world x 3 + 448 /
  // 256 = 4.75, past the square's edge at 4.
  Tap(WorldToScreen(square.Position()));  // where the fixed view would show it
  EXPECT_EQ(clicks, 0);
  Tap(onSquare);
  EXPECT_EQ(clicks, 1);
  MovePointer(onSquare + Vec2(0, 64));
  EXPECT_NEAR(PointerWorld().x, 3.5f, 1e-4f);
  EXPECT_NEAR(PointerWorld().y, 0.25f, 1e-4f);

  int buttonClicks = 0;
  BuildCanvas([&](Node& canvas) {
    canvas.Child("Button")
        .At(onSquare - kCentre)
        .WithHitArea({100, 100})
        .Pointer()
        .onClick.Add([&] { ++buttonClicks; });
  });
  // The button lies over the square and takes the tap, so the square's count stays at 1.
  Tap(onSquare);
  EXPECT_EQ(buttonClicks, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Cameras, ATriggerShowsWhereTheCameraDrawsIt) {
  Node& square = AddSquare("Square", {2.3f, -4.2f});
  square.BoxTrigger({1, 0.5f});
  const Collider& trigger = square.Require<Collider>();
  EXPECT_EQ(ScreenBoundsOf(trigger).Centre(), trigger.ScreenBounds().Centre());  // no camera yet

  Camera& camera = AddCamera({0, 0, -10});
  camera.size = 6.4f;  // 100 pixels a unit
  const Rect bounds = ScreenBoundsOf(trigger);
  EXPECT_NEAR(bounds.Centre().x, ScreenPixelOf(square).x, 1e-3f);
  EXPECT_NEAR(bounds.Centre().y, ScreenPixelOf(square).y, 1e-3f);
  EXPECT_NEAR(bounds.Size().x, 100, 1e-3f);
  EXPECT_NEAR(bounds.Size().y, 50, 1e-3f);
}

class CameraDrawing : public Cameras {
 protected:
  // A photo's rows run from the top down while pixel.y counts up from the bottom: at a height of
  // 1280, y = 20 is row 1259.
  static glm::vec3 At(const platform::Bitmap& photo, Vec2 pixel) {
    const platform::Pixel seen = photo.pixels.at(
        (photo.height - 1 - static_cast<int>(pixel.y)) * photo.width + static_cast<int>(pixel.x));
    return glm::vec3(seen.r, seen.g, seen.b) / 255.f;
  }
  static bool Near(glm::vec3 seen, Color wanted) {
    return glm::distance(seen, {wanted.r, wanted.g, wanted.b}) < 0.03f;
  }

  Photographer photographer{*game};
};

TEST_F(CameraDrawing, CamerasDrawInOrderAndCanvasesOverThem) {
  Camera& back = AddCamera({3, 0, -10});
  back.clearColor = Color::Hex(0x4db5f5);
  AddSquare("Square", {3, 0});
  Camera& inset = AddCamera({-20, 0, -10});
  inset.order = 1;
  inset.clearColor = Color::Hex(0x6fd673);
  inset.viewport = {{0, 0}, {0.25f, 0.25f}};
  // Equal near and far planes leave it no depth to show. It is last in order, so if it did draw,
  // its clear would cover the other two.
  Camera& blind = AddCamera({3, 0, -10});
  blind.order = 2;
  blind.nearPlane = blind.farPlane = 5;
  BuildCanvas([](Node& canvas) { canvas.Child("Badge").At(0, 400).Add<Image>(kBlue, Vec2(50)); });

  const platform::Bitmap photo = photographer.Photograph();
  EXPECT_TRUE(Near(At(photo, kCentre), kRed));
  EXPECT_TRUE(Near(At(photo, kCentre + Vec2(100, 0)), back.clearColor));
  EXPECT_TRUE(Near(At(photo, {20, 20}), inset.clearColor));
  EXPECT_TRUE(Near(At(photo, kCentre + Vec2(0, 400)), kBlue));
  EXPECT_FALSE(blind.IsUsable());
}

TEST_F(CameraDrawing, ACameraDrawsIntoAPictureOfItsOwn) {
  Camera& camera = AddCamera({0, 0, -10});
  camera.clearColor = Color::Hex(0xffc62e);
  // Has the screen's 9 to 16 shape. With 160 pixels for 10 units the square is 16 wide, so (45,
  // 80) lies on it and (5, 5) does not.
  camera.target = std::make_shared<CameraPicture>(CameraPicture{.width = 90, .height = 160});
  AddSquare("Square", {0, 0});
  const platform::Bitmap photo = photographer.Photograph();
  EXPECT_EQ(camera.target->framesDrawn, 1);
  ASSERT_EQ(camera.target->pixels.width, 90);
  EXPECT_TRUE(Near(At(camera.target->pixels, {45, 80}), kRed));
  EXPECT_TRUE(Near(At(camera.target->pixels, {5, 5}), camera.clearColor));
  // The screen shows the default clear, since nothing else draws there.
  EXPECT_FALSE(Near(At(photo, kCentre), kRed));
}

}  // namespace

namespace {

TEST_F(CameraDrawing, ABackgroundCameraKeepsItsOwnSubtree) {
  Camera& background = AddCamera({0, 0, -10});
  background.order = -1;
  background.clearColor = Color::Hex(0x6fd673);
  Camera& main = AddCamera({4, 0, -10});
  // It draws second, so clearing would wipe out the background camera's picture.
  main.clearsColor = false;
  Node& hill = AddSquare("Hill", {0, 0}, kBlue);
  Node& player = AddSquare("Player", {4, 2});
  background.ShowOnly(hill);
  EXPECT_TRUE(background.Shows(hill));
  EXPECT_FALSE(main.Shows(hill));
  EXPECT_FALSE(background.Shows(player));

  const platform::Bitmap photo = photographer.Photograph();
  EXPECT_TRUE(Near(At(photo, kCentre), kBlue));  // the background camera has not moved
  EXPECT_TRUE(Near(At(photo, kCentre + Vec2(0, 256)), kRed));
  EXPECT_TRUE(Near(At(photo, kCentre + Vec2(200, 0)), background.clearColor));
  // Through the main camera the hill would be at x = 360 - 4 * 128 = -152, off the screen.
  EXPECT_EQ(ScreenPixelOf(hill), kCentre);
}

}  // namespace
