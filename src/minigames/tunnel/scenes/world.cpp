#include "minigames/tunnel/scenes/world.h"

#include "engine/render/shapes.h"
#include "minigames/arcade/shared_model.h"

#include "minigames/tunnel/effects.h"
#include "minigames/tunnel/keys.h"
#include "minigames/tunnel/player_controller.h"
#include "minigames/tunnel/tunnel_manager.h"

namespace tunnel {
namespace {

using Shape = ModelPart::Shape;

// The tube repeats its toys hundreds of times: each look is built once.
Node& Toy(Node& parent, std::string name, std::initializer_list<ModelPart> parts,
          std::shared_ptr<Material> material = nullptr) {
  Node& node = parent.Child(std::move(name));
  node.Add<MeshRenderer>(arcade::SharedModel(std::span(parts.begin(), parts.end())),
                         std::move(material));
  return node;
}

// The rings take turns in these bright bands.
constexpr std::array kRingColours{Color::Hex(0x4db5f5), Color::Hex(0xffc62e), Color::Hex(0xff7eb6),
                                  Color::Hex(0x6fd673), Color::Hex(0xb77cf2)};

// A slot's place on the wall, turned as the rider is when it rides there.
Node& Slot(Node& segment, std::string name, int slot) {
  Node& pivot = segment.Child(name + "Slot").At({0, 0, 0});
  pivot.SetLocalRotation({0, 0, 45.f * static_cast<float>(slot)});
  return pivot.Child(std::move(name)).At({0, -kWallReach, 0});
}

// Three kinds of threat: a spiky barrier, a striped block and a round mine.
Node& ThreatToy(Node& slot, int kind, const std::shared_ptr<Material>& material) {
  const Color white = Color::Hex(0xffffff);
  Node* threat = nullptr;
  switch (kind % 3) {
    case 0:
      threat = &Toy(slot, "Spikes",
                    {{Shape::RoundedBox, {1.5f, 0.6f, 0.7f}, white, {0, -0.4f, 0}, {}, 0.15f},
                     {Shape::Cone, {0.5f, 0.9f, 0.5f}, white, {-0.45f, 0.3f, 0}},
                     {Shape::Cone, {0.5f, 1.1f, 0.5f}, white, {0, 0.4f, 0}},
                     {Shape::Cone, {0.5f, 0.9f, 0.5f}, white, {0.45f, 0.3f, 0}}},
                    material);
      break;
    case 1:
      threat = &Toy(slot, "Block",
                    {{Shape::RoundedBox, {1.4f, 1.4f, 0.8f}, white, {}, {}, 0.25f},
                     {Shape::RoundedBox,
                      {1.45f, 0.25f, 0.85f},
                      Color::Hex(0x33425b),
                      {0, 0.3f, 0},
                      {},
                      0.03f},
                     {Shape::RoundedBox,
                      {1.45f, 0.25f, 0.85f},
                      Color::Hex(0x33425b),
                      {0, -0.3f, 0},
                      {},
                      0.03f}},
                    material);
      break;
    default:
      threat = &Toy(slot, "Mine",
                    {{Shape::Sphere, Uniform(1.1f), white},
                     {Shape::Cylinder, {0.25f, 1.6f, 0.25f}, white},
                     {Shape::Cylinder, {0.25f, 1.6f, 0.25f}, white, {}, {0, 0, 90}},
                     {Shape::Cylinder, {0.25f, 1.6f, 0.25f}, white, {}, {90, 0, 0}}},
                    material);
  }
  threat->Tagged(kObstacleTag).OnLayer(kThreatLayer).BoxVolume({1.3f, 1.3f, 0.8f}).Hidden();
  threat->Add<Threat>().threatMaterials = {material};
  return *threat;
}

// What lies in the slot when the segment gets its pickup: mostly gems, sometimes energy or bullets.
Node& PickupToy(Node& slot, int kind) {
  switch (kind) {
    case 1:
    case 6: {
      Node& cell =
          Toy(slot, "EnergyCell",
              {{Shape::Cylinder, {0.5f, 0.8f, 0.5f}, Color::Hex(0x6fd673)},
               {Shape::Cylinder, {0.25f, 0.15f, 0.25f}, Color::Hex(0xfff8e8), {0, 0.45f, 0}},
               {Shape::Cone, {0.3f, 0.4f, 0.1f}, Color::Hex(0xffc62e), {0, 0.05f, -0.26f}}});
      cell.Tagged(kEnergyTag).SphereVolume(0.5f);
      cell.Add<EnergyCell>();
      // It glows on and off, to be seen from afar.
      auto& glow = cell.Add<FadeColor>();
      glow.material2.color = Color::Hex(0xfff07a);
      glow.duration = 0.35f;
      return cell;
    }
    case 3:
      return Toy(slot, "Refill",
                 {{Shape::RoundedBox, {0.8f, 0.5f, 0.6f}, Color::Hex(0x4db5f5), {}, {}, 0.1f},
                  {Shape::Capsule, {0.18f, 0.7f, 0.18f}, Color::Hex(0xffc62e), {-0.2f, 0.3f, 0}},
                  {Shape::Capsule, {0.18f, 0.7f, 0.18f}, Color::Hex(0xffc62e), {0.2f, 0.3f, 0}}})
          .Tagged(kRefillTag)
          .SphereVolume(0.5f);
    default: {
      Node& gem = Toy(
          slot, "Gem",
          {{Shape::Cone, {0.7f, 0.45f, 0.7f}, Color::Hex(0xb77cf2), {0, 0.22f, 0}},
           {Shape::Cone, {0.7f, 0.7f, 0.7f}, Color::Hex(0x8f55d6), {0, -0.35f, 0}, {180, 0, 0}}});
      gem.Tagged(kGemTag).SphereVolume(0.45f);
      gem.Add<EnergyCell>();
      return gem;
    }
  }
}

}  // namespace

TunnelSegment& Segment(Node& parent, int number, const std::shared_ptr<Material>& threatMaterial) {
  Node& segment = parent.Child("Segment");
  const Color band = kRingColours[static_cast<std::size_t>(number) % kRingColours.size()];
  Toy(segment, "Ring",
      {{Shape::Tube,
        {2 * kTubeRadius + 0.6f, 2 * kTubeRadius + 0.6f, kSegmentLength - 0.6f},
        Color::Hex(0xfff3dc),
        {},
        {},
        0,
        kTubeRadius / (kTubeRadius + 0.3f),
        0,
        360,
        false},
       {Shape::Tube,
        {2 * kTubeRadius + 0.6f, 2 * kTubeRadius + 0.6f, 0.6f},
        band,
        {0, 0, kSegmentLength / 2 - 0.3f},
        {},
        0,
        (kTubeRadius - 0.15f) / (kTubeRadius + 0.3f),
        0,
        360,
        false}},
      nullptr);
  segment.BoxVolume({2 * kTubeRadius, 2 * kTubeRadius, kSegmentLength});
  auto& ring = segment.Add<TunnelSegment>();
  for (int slot = 0; slot < kSlots; ++slot) {
    ring.segments.emplace_back(segment);
    ring.threats.emplace_back(
        ThreatToy(Slot(segment, "Threat", slot), slot + number, threatMaterial));
    ring.Gems.emplace_back(PickupToy(Slot(segment, "Pickup", slot), slot).Hidden());
  }
  return ring;
}

Node& BulletToy(Node& parent) {
  Node& bullet =
      Toy(parent, "Bullet",
          {{Shape::Capsule, {0.25f, 0.25f, 0.8f}, Color::Hex(0xffe066), {}, {90, 0, 0}}});
  bullet.Tagged(kBulletTag).SphereVolume(0.3f);
  auto& body = bullet.Add<Body>();
  body.kinematic = true;
  body.continuous = true;
  auto& flight = bullet.Add<Bullet>();
  flight.fireAudio = Clip("minigames/tunnel/fire");
  flight.hitAudio = Clip("minigames/tunnel/hit");
  return bullet;
}

namespace {
struct BoardLook {
  Color deck, trim;
};
constexpr std::array kBoards{BoardLook{Color::Hex(0xff5d6c), Color::Hex(0xffc62e)},
                             BoardLook{Color::Hex(0x4db5f5), Color::Hex(0xfff8e8)},
                             BoardLook{Color::Hex(0x6fd673), Color::Hex(0xb77cf2)},
                             BoardLook{Color::Hex(0xffc62e), Color::Hex(0xff7eb6)}};
}  // namespace

int BoardCount() { return static_cast<int>(kBoards.size()); }

Node& Board(Node& parent, int index) {
  const BoardLook& look = kBoards.at(static_cast<std::size_t>(index));
  return Toy(parent, "Board" + std::to_string(index),
             {{Shape::RoundedBox, {1.0f, 0.16f, 1.9f}, look.deck, {}, {}, 0.08f},
              {Shape::RoundedBox, {0.3f, 0.18f, 1.5f}, look.trim, {0, 0.03f, 0}, {}, 0.03f},
              {Shape::Cylinder, {0.32f, 0.14f, 0.32f}, Color::Hex(0x8fe8ff), {0, -0.12f, -0.6f}},
              {Shape::Cylinder, {0.32f, 0.14f, 0.32f}, Color::Hex(0x8fe8ff), {0, -0.12f, 0.6f}}});
}

Node& RiderToy(Node& parent) {
  return Toy(parent, "Character",
             {{Shape::Capsule, {0.45f, 0.7f, 0.4f}, Color::Hex(0xff9a3c), {0, 0.5f, 0}},
              {Shape::Sphere, Uniform(0.42f), Color::Hex(0xffd9b3), {0, 1.05f, 0}},
              {Shape::Sphere, {0.46f, 0.3f, 0.46f}, Color::Hex(0x4db5f5), {0, 1.2f, 0}},
              {Shape::RoundedBox,
               {0.34f, 0.08f, 0.1f},
               Color::Hex(0x33425b),
               {0, 1.08f, 0.18f},
               {},
               0.03f},
              {Shape::Capsule, {0.16f, 0.45f, 0.16f}, Color::Hex(0x4db5f5), {-0.12f, 0.2f, 0}},
              {Shape::Capsule, {0.16f, 0.45f, 0.16f}, Color::Hex(0x4db5f5), {0.12f, 0.2f, 0}}});
}

}  // namespace tunnel
