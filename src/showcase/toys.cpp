/*
 * Makes each toy from a list of simple solids, which BuildModel joins into one mesh. The lists are
 * made anew at each call, so a caller that places many copies should keep the mesh it got.
 * Positions are measured from the model's origin, which is the foot of the hopper and the threat,
 * but the top rim of a platform and the middle of a coin.
 */
#include "showcase/toys.h"

namespace showcase {
namespace {

using Shape = ModelPart::Shape;

constexpr Color kBlue = Color::Hex(0x4db5f5), kDeepBlue = Color::Hex(0x1d6aa3);
constexpr Color kGreen = Color::Hex(0x6fd673), kDeepGreen = Color::Hex(0x2f8f46);
constexpr Color kRed = Color::Hex(0xff5d6c), kDeepRed = Color::Hex(0xb02a44);
constexpr Color kGold = Color::Hex(0xffc62e), kDeepGold = Color::Hex(0xbf7f0c);
constexpr Color kPanel = Color::Hex(0xfff8e8), kInk = Color::Hex(0x33425b);

}  // namespace

std::shared_ptr<const Mesh> HopperModel() {
  // Left and right parts mirror each other in x. The feelers lean outwards by 18 degrees, which
  // puts the left one's tip near (-0.25, 1.59), inside the gold ball at (-0.26, 1.6); a change to
  // the tilt or length must move the balls too. The pupils reach z 0.51, past the eyes' 0.45, so
  // they show.
  const std::vector<ModelPart> parts = {
      {Shape::Capsule, {0.9f, 1.15f, 0.8f}, kGreen, {0, 0.72f, 0}},
      {Shape::Sphere, {0.6f, 0.6f, 0.3f}, kPanel, {0, 0.62f, 0.3f}},
      {Shape::RoundedBox, {0.34f, 0.18f, 0.5f}, kDeepGreen, {-0.24f, 0.09f, 0.06f}, {}, 0.08f},
      {Shape::RoundedBox, {0.34f, 0.18f, 0.5f}, kDeepGreen, {0.24f, 0.09f, 0.06f}, {}, 0.08f},
      {Shape::Sphere, Uniform(0.3f), kPanel, {-0.18f, 1.0f, 0.3f}},
      {Shape::Sphere, Uniform(0.3f), kPanel, {0.18f, 1.0f, 0.3f}},
      {Shape::Sphere, Uniform(0.14f), kInk, {-0.17f, 1.0f, 0.44f}},
      {Shape::Sphere, Uniform(0.14f), kInk, {0.17f, 1.0f, 0.44f}},
      {Shape::Sphere, {0.14f, 0.1f, 0.06f}, kRed, {-0.3f, 0.8f, 0.36f}},
      {Shape::Sphere, {0.14f, 0.1f, 0.06f}, kRed, {0.3f, 0.8f, 0.36f}},
      {Shape::Cylinder, {0.05f, 0.35f, 0.05f}, kDeepGreen, {-0.2f, 1.42f, 0}, {0, 0, 18}},
      {Shape::Cylinder, {0.05f, 0.35f, 0.05f}, kDeepGreen, {0.2f, 1.42f, 0}, {0, 0, -18}},
      {Shape::Sphere, Uniform(0.16f), kGold, {-0.26f, 1.6f, 0}},
      {Shape::Sphere, Uniform(0.16f), kGold, {0.26f, 1.6f, 0}},
  };
  return BuildModel(parts);
}

std::shared_ptr<const Mesh> PlatformModel(PlatformColor color) {
  const bool red = color == PlatformColor::Red;
  // The upper layers end at heights 0, 0.03 and 0.045, so each inner disc shows above the wider
  // one. The body starts at -0.3, where the rim ends, and goes down to -1.7.
  const std::vector<ModelPart> parts = {
      {Shape::Cylinder, {2.0f, 0.3f, 2.0f}, red ? kRed : kGold, {0, -0.15f, 0}},
      {Shape::Cylinder, {1.7f, 0.04f, 1.7f}, kPanel, {0, 0.01f, 0}},
      {Shape::Cylinder, {1.5f, 0.05f, 1.5f}, red ? kRed : kGold, {0, 0.02f, 0}},
      {Shape::Cylinder, {1.6f, 1.4f, 1.6f}, red ? kDeepRed : kDeepGold, {0, -1.0f, 0}},
  };
  return BuildModel(parts);
}

std::shared_ptr<const Mesh> CoinModel() {
  // Turned on edge to face along z. The inner disc is thicker, 0.16 against 0.12, so it stands out
  // by 0.02 on both faces.
  const std::vector<ModelPart> parts = {
      {Shape::Cylinder, {0.7f, 0.12f, 0.7f}, kGold, {}, {90, 0, 0}},
      {Shape::Cylinder, {0.42f, 0.16f, 0.42f}, kDeepGold, {}, {90, 0, 0}},
  };
  return BuildModel(parts);
}

std::shared_ptr<const Mesh> TunnelRingModel() {
  const float outer = kTunnelRadius + 0.4f;
  // A tube's hole is a share of its outer radius: 2.9 / 3.3 is about 0.88 for the wall. The darker
  // band has an inner radius of 2.75, so it juts 0.15 into the tunnel, and it ends at z 2, half a
  // ring's length from the middle.
  const std::vector<ModelPart> parts = {
      {.shape = Shape::Tube,
       .size = {2 * outer, 2 * outer, kTunnelRingLength - 0.3f},
       .color = kBlue,
       .hole = kTunnelRadius / outer,
       .outside = false},
      {.shape = Shape::Tube,
       .size = {2 * outer, 2 * outer, 0.3f},
       .color = kDeepBlue,
       .position = {0, 0, kTunnelRingLength / 2 - 0.15f},
       .hole = (kTunnelRadius - 0.15f) / outer,
       .outside = false},
  };
  return BuildModel(parts);
}

std::shared_ptr<const Mesh> ThreatModel() {
  std::vector<ModelPart> parts = {
      {Shape::RoundedBox, {1.0f, 0.9f, 0.9f}, kRed, {0, 0.45f, 0}, {}, 0.25f},
  };
  for (const float x : {-0.28f, 0.28f}) {
    parts.push_back({Shape::Cone, {0.3f, 0.45f, 0.3f}, kDeepRed, {x, 1.1f, 0}});
  }
  // The face is on the -z side, towards a flier that comes along +z. The pupils are centred on the
  // front of the eyes, at -0.52, so half of each sticks out.
  parts.push_back({Shape::Sphere, Uniform(0.2f), kPanel, {-0.2f, 0.6f, -0.42f}});
  parts.push_back({Shape::Sphere, Uniform(0.2f), kPanel, {0.2f, 0.6f, -0.42f}});
  parts.push_back({Shape::Sphere, Uniform(0.1f), kInk, {-0.2f, 0.6f, -0.52f}});
  parts.push_back({Shape::Sphere, Uniform(0.1f), kInk, {0.2f, 0.6f, -0.52f}});
  return BuildModel(parts);
}

std::shared_ptr<const Mesh> GemModel() {
  // Two cones base to base near y 0. The lower tip is 0.6 down, so a gem that stands 0.7 off the
  // tunnel's wall clears it by 0.1.
  const std::vector<ModelPart> parts = {
      {Shape::Cone, {0.55f, 0.35f, 0.55f}, kGreen, {0, 0.18f, 0}},
      {Shape::Cone, {0.55f, 0.6f, 0.55f}, kDeepGreen, {0, -0.3f, 0}, {180, 0, 0}},
  };
  return BuildModel(parts);
}

std::shared_ptr<const Mesh> WaterModel() {
  // At y -1.6 the surface lies at -1.5, above the platforms' feet at -1.7, so they seem to rise
  // out of the water.
  const std::vector<ModelPart> parts = {{Shape::Box, {60, 0.2f, 60}, kBlue}};
  return BuildModel(parts);
}

}  // namespace showcase
