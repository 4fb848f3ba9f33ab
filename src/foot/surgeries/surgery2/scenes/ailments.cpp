#include "foot/surgeries/surgery2/scenes/layout.h"

#include "foot/surgeries/common/kidney_dish.h"
#include "foot/surgeries/common/tool_building.h"
#include "foot/surgeries/surgery2/spray_script.h"
#include "kit/kit.h"

namespace foot::surgery2 {
namespace {

// A target with a marker as child 0.
Node& Marked(Node& parent, std::string name, std::string_view picture, Vec2 place,
             std::string_view tag, Vec2 trigger) {
  Node& target = AddTarget(parent, std::move(name), Art(picture), place, tag, trigger);
  target.Sprite("Marker", Art(fmt::format("{}_mark", picture)));
  return target;
}

template <std::size_t N>
std::array<Ref<Node>, N> MarkedRow(Node& parent, std::string_view name, std::string_view picture,
                                   const std::array<Vec2, N>& places, std::string_view tag,
                                   Vec2 trigger) {
  std::array<Ref<Node>, N> row;
  for (std::size_t i = 0; i < N; ++i) {
    row[i] = Marked(parent, fmt::format("{}{}", name, i + 1), picture, places[i], tag, trigger);
  }
  return row;
}

std::array<Ref<Node>, 3> AddClouds(Node& stage) {
  std::array<Ref<Node>, 3> clouds;
  for (int i = 0; i < 3; ++i) {
    // Small enough that the sole is not lost under them.
    Node& cloud =
        stage.Sprite(fmt::format("Smell ({})", i + 1), Art("smell")).At(kClouds[i]).Scaled(0.8f);
    cloud.BoxTrigger({210, 170});
    cloud.Add<SmellAnimation>();
    cloud.Sprite("Lines", Art("smell_lines"));
    Particles& fresh = kit::SparkleBurst(cloud, "Fresh");
    fresh.node().Scaled(1.5f);
    fresh.node().Add<PositionTweener>(Vec3{0, 0, 0}, Vec3{0, 120, 0},
                                      TweenerOptions{.time = 1, .enabled = false});
    clouds[i] = cloud;
  }
  return clouds;
}

// A cut that the tube slides along. Its node sits where the squeeze ends with the tube's finger,
// so the cut is drawn from the nozzle there onwards.
Ref<Node> AddCut(Node& stage, int number) {
  const Vec2 nozzle = kSqueezeEnds[number - 1] + kNozzle;
  const Vec2 middle = nozzle + kSqueezeLength / 2.f;
  Node& cut =
      stage.Sprite(fmt::format("Cut ({})", number), Art("cut")).At(kCuts[number - 1] - middle);
  cut.image().SetPivot(
      {0.5f - middle.x / cut.image().Size().x, 0.5f - middle.y / cut.image().Size().y});
  cut.Tagged("Cut").BoxTrigger({180, 70}, middle);
  Node& cream = cut.Sprite("Cream", Art("cut_cream")).At(middle).Scaled(0, 1);
  cream.Add<ScaleTweener>(Vec3{0, 1, 1}, Vec3{1, 1, 1},
                          TweenerOptions{.time = 1, .enabled = false});
  cut.Sprite("Marker", Art("cut_mark")).At(middle);
  return cut;
}

Node& AddFoam(Node& stage) {
  // The target keeps the lather's strength in its alpha; what is seen are its bubbles.
  Node& foam = AddTarget(stage, "Foam", {}, {0, 40}, "ShowerBubble", {420, 520});
  foam.image().color.a = 0;
  auto& bubbles = foam.Add<FoamBubbles>();
  const std::array<Vec3, 11> kBubbles{{{-170, 230, 1.3f},
                                       {-50, 235, 1.5f},
                                       {120, 216, 1.2f},
                                       {-185, 80, 1.6f},
                                       {0, 72, 1.8f},
                                       {168, 28, 1.4f},
                                       {-180, -120, 1.5f},
                                       {32, -160, 1.6f},
                                       {143, -156, 1.3f},
                                       {-72, -216, 1.2f},
                                       {66, -200, 1.1f}}};
  // From the middle out, the order they come in as the soap rubs.
  constexpr std::array<int, 11> kOrder{4, 1, 7, 3, 5, 8, 0, 2, 6, 9, 10};
  for (const int i : kOrder) {
    const Vec3& b = kBubbles[i];
    Node& bubble =
        foam.Sprite(fmt::format("Bubble{}", i + 1), Art("foam_bubble")).At(b.x, b.y).Scaled(0);
    bubbles.bubbles.push_back(bubble);
    bubbles.sizes.push_back(b.z);
  }
  return foam;
}

Node& AddDrops(Node& stage) {
  Node& drops = stage.Child("Drops");
  drops.Add<CanvasGroup>(0.f);
  for (int i = 0; i < 5; ++i) {
    Marked(drops, fmt::format("Drop{}", i + 1), "drop", kDrops[i], "Drop", {90, 100});
  }
  return drops;
}

}  // namespace

void FoamBubbles::OnUpdate() {
  const int n = static_cast<int>(bubbles.size());
  // The last bubble bursts a little before the lather is all gone, while the water still falls.
  const int wanted =
      static_cast<int>(std::ceil(std::clamp(node().image().color.a, 0.f, 1.f) * n - 0.6f));
  shown_.resize(n, false);
  int count = static_cast<int>(std::ranges::count(shown_, true));
  while (count < wanted) {
    const auto next = std::ranges::find(shown_, false);
    const auto i = static_cast<std::size_t>(next - shown_.begin());
    shown_[i] = true;
    ScaleTo(*bubbles[i], Vec3{sizes[i], sizes[i], 1},
            {.time = 0.2f, .ease = Ease::OutBack, .local = true});
    ++count;
  }
  while (count > wanted) {
    // The one nearest where the water falls.
    const Vec3 water =
        shower ? shower->LocalToWorld(Vec3{0, 0, 0}) : node().LocalToWorld(Vec3{0, 0, 0});
    std::size_t nearest = 0;
    float best = 1e9f;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
      if (!shown_[i]) continue;
      const float d = glm::length(bubbles[i]->LocalToWorld(Vec3{0, 0, 0}) - water);
      if (d < best) best = d, nearest = i;
    }
    shown_[nearest] = false;
    ScaleTo(*bubbles[nearest], Vec3{sizes[nearest] * 1.3f, sizes[nearest] * 1.3f, 1},
            {.time = 0.06f, .local = true});
    ScaleTo(*bubbles[nearest], Vec3{0, 0, 1},
            {.time = 0.14f, .delay = 0.06f, .ease = Ease::InBack, .local = true});
    --count;
  }
}

PotionPanel AddPotionPanel(Node& stage);

Ailments AddAilments(Node& stage) {
  std::array<Ref<Node>, 2> cuts{AddCut(stage, 1), AddCut(stage, 2)};
  auto rashes = MarkedRow(stage, "Rash", "rash", kRashes, "Rash", {100, 90});
  auto pimples = MarkedRow(stage, "Pimple", "blackhead", kPimples, "Pimple", {80, 80});
  for (const Ref<Node>& pimple : pimples) {
    pimple->Add<ScaleTweener>(Vec3{1, 1, 1}, Vec3{0, 0, 1},
                              TweenerOptions{.time = 0.3f, .ease = Ease::InBack, .enabled = false});
  }
  Node& patch =
      AddTarget(stage, "GreenPatch", Art("green_patch"), kPatch, "GreenLayer", {300, 200});
  // Across the patch itself, which the lamp's light is seen to break up.
  Node& crack = patch.Sprite("Crack", Art("crack"));
  crack.image().color.a = 0;
  Node& layers = patch.Child("Layers");
  layers.Add<CanvasGroup>(0.f);
  // Drawn twice their size and shown at half, so that in the dish, where they lie at a third of
  // the size they had, they still read as the layers that came off.
  for (int i = 0; i < 6; ++i) {
    Marked(layers, fmt::format("Layer{}", i + 1), "layer", kLayers[i], "Layer", {140, 120})
        .Scaled(0.5f);
  }
  auto plaques = MarkedRow(stage, "Plaque", "plaque", kNails, "Plaque", {70, 60});
  std::array<Ref<Node>, 2> infections;
  for (int i = 0; i < 2; ++i) {
    Node& holder = stage.Child(fmt::format("InfectionHolder{}", i + 1))
                       .At(kInfections[i] - kSyringeOnInfection);
    infections[i] = Marked(holder, fmt::format("Infection{}", i + 1), "infection",
                           kSyringeOnInfection, "Infection", {100, 100});
  }
  Node& gum = AddTarget(stage, "Gum", Art("gum"), kGum, "Gum", {100, 90});
  Node& soapArea = stage.Child("SoapArea").At(0, 40).Tagged("Bubble").BoxTrigger({260, 300});
  Node& foam = AddFoam(stage);
  Node& drops = AddDrops(stage);
  Node& foot = stage.Child("FootSpot").At(kFootSpot).Tagged("Foot").BoxTrigger({320, 320});
  auto clouds = AddClouds(stage);
  Node& hints = stage.Child("Hints");
  // The layers lie across the dish round this middle, and the gum at its right.
  Node& plate = AddKidneyDish(stage, {40, 24}, true);
  PotionPanel panel = AddPotionPanel(stage);
  return {.clouds = clouds,
          .gum = gum,
          .infections = infections,
          .plaques = plaques,
          .patch = patch,
          .crack = crack,
          .layers = layers,
          .pimples = pimples,
          .rashes = rashes,
          .cuts = cuts,
          .soapArea = soapArea,
          .foam = foam,
          .drops = drops,
          .foot = foot,
          .hints = hints,
          .plate = plate,
          .panel = panel};
}

}  // namespace foot::surgery2
