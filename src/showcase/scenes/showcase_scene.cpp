/*
 * Builds two separate places in one scene, 200 units apart so that neither camera looks into the
 * other's. The tunnel's camera flies and recycles its rings, while the platforms' camera stands
 * still; their viewports meet at 0.4 of the screen's height. A canvas with a flat coin is added
 * after both.
 */
#include "showcase/bend_driver.h"
#include "showcase/motions.h"
#include "showcase/scenes.h"
#include "showcase/toys.h"

namespace showcase {
namespace {

constexpr int kRings = 25;
constexpr Color kSky = Color::Hex(0xfff8e8);
// The jumping part stands far from the tunnel, where its own camera looks.
const Vec3 kPlatformsPlace{200, 0, 0};

Node& Model(Node& parent, std::string name, std::shared_ptr<const Mesh> mesh, Vec3 position,
            Vec3 rotation = {}) {
  Node& node = parent.Child(std::move(name)).At(position);
  node.SetLocalRotation(rotation);
  node.Add<MeshRenderer>(std::move(mesh));
  return node;
}

// On the tunnel's wall at `degrees` round it, its top towards the middle.
Node& OnTheWall(Node& ring, std::string name, std::shared_ptr<const Mesh> mesh, float degrees,
                float standOff = 0) {
  // At -90 degrees the place is (0, -2.9), the bottom of the tunnel, and the turn is 0, so the
  // model stands upright there. A stand-off of 0.7 brings it in to 2.2 from the middle.
  const float angle = glm::radians(degrees);
  const Vec3 place = Vec3(std::cos(angle), std::sin(angle), 0) * (kTunnelRadius - standOff);
  return Model(ring, std::move(name), std::move(mesh), place, {0, 0, degrees + 90});
}

void BuildTunnel(Scene& scene) {
  Node& flier = scene.Child("MainCamera").Tagged("MainCamera").At({0, -1.4f, 0});
  flier.SetLocalRotation({4, 0, 0});
  Camera& camera = flier.Add<Camera>();
  camera.projection = Projection::Perspective;
  camera.fieldOfView = 62;
  camera.farPlane = 110;
  camera.clearColor = kSky;
  camera.viewport = {{0, 0.4f}, {1, 1}};
  // Hides the recycling of rings: when the flier passes z 8, the ring at 4 jumps to 104, about 96
  // ahead, where the fog is all but full and has the colour of the background.
  camera.fog = {.on = true, .color = kSky, .start = 12, .end = 96};
  flier.Add<BendDriver>();
  TunnelFlight& flight = flier.Add<TunnelFlight>();

  Node& tunnel = scene.Child("Tunnel");
  // Each mesh is built once and shared by the rings.
  const auto ring = TunnelRingModel();
  const auto threat = ThreatModel();
  const auto gem = GemModel();
  for (int i = 0; i < kRings; ++i) {
    Node& segment =
        Model(tunnel, "Ring" + std::to_string(i), ring, {0, 0, kTunnelRingLength * (i + 1)});
    flight.rings.emplace_back(segment);
    // Children of the ring, so they travel with it when it is moved ahead. The product only
    // scatters them over the lower wall: ring 1 gives 47 - 60 = -13, so -103 degrees, and ring 4
    // gives 68 - 60 = 8, so -82.
    if (i % 3 == 1) OnTheWall(segment, "Threat", threat, -90.f + (i * 47 % 120 - 60));
    if (i % 4 == 2) {
      Node& cell = OnTheWall(segment, "Gem", gem, -90.f - (i * 31 % 100 - 50), 0.7f);
      cell.Add<Spin>();
    }
  }
}

void BuildPlatforms(Scene& scene) {
  Node& camera = scene.Child("PlatformCamera").At(kPlatformsPlace + Vec3(2, 5.5f, -8));
  camera.LookAt(kPlatformsPlace + Vec3(4, 0, 1.5f));
  Camera& view = camera.Add<Camera>();
  view.projection = Projection::Perspective;
  view.fieldOfView = 42;
  view.order = 1;
  view.clearColor = Color::Hex(0xd6efff);
  view.viewport = {{0, 0}, {1, 0.4f}};
  view.fog = {.on = true, .color = view.clearColor, .start = 24, .end = 70};

  Node& path = scene.Child("Platforms").At(kPlatformsPlace);
  Model(path, "Water", WaterModel(), {0, -1.6f, 10});
  // Neighbours are 3 apart and the platforms 2 wide, which leaves a gap of 1 to hop over. The row
  // turns from x to z at the fourth slot.
  const Vec3 slots[] = {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 0}, {9, 0, 3}, {9, 0, 6}};
  for (int i = 0; i < std::ssize(slots); ++i) {
    const auto color = i % 2 == 0 ? PlatformColor::Red : PlatformColor::Yellow;
    Model(path, "Platform" + std::to_string(i), PlatformModel(color), slots[i]);
  }
  // The holder carries the place and the quarter turn, so Hop moves the hopper about its own
  // origin.
  Node& holder = path.Child("Holder").At(slots[1]);
  holder.SetLocalRotation({0, 90, 0});
  Model(holder, "Hopper", HopperModel(), {}).Add<Hop>();
  Model(path, "Coin", CoinModel(), slots[3] + Vec3(0, 0.9f, 0)).Add<Spin>();
}

void BuildShowcase(Scene& scene) {
  BuildTunnel(scene);
  BuildPlatforms(scene);
  Node& canvas = scene.Canvas(kScreenSize);
  canvas.Sprite("Coin", "kit/coin").At(250, 560);
}

}  // namespace

void AddScenes(SceneCatalogue& catalogue) { catalogue.Add(kSceneName, BuildShowcase); }

}  // namespace showcase
