/*
 * Builds backdrops and standing figures as nodes under a parent. Doctor and Nurse share Standing,
 * which sets a gently stretching picture inside a plain node, so the caller can move or scale the
 * node without disturbing the breathing.
 */
#include "kit/scenery.h"

#include "kit/motion.h"

namespace kit {
namespace {

Node& Standing(Node& parent, std::string name, const Picture& picture) {
  constexpr float kHeight = 720;
  Node& person = parent.Child(std::move(name));
  // Stretching from the feet keeps them on the ground.
  Node& figure = person.Sprite("Figure", picture).At(0, -kHeight / 2);
  // The pivot is the picture's bottom middle, so the figure sits 360 below the node for its 720 to
  // be centred there.
  figure.image().SetPivot({0.5f, 0});
  // At its fullest the figure is about 731 high and slightly narrower.
  Pulse(figure, 1, 1.3f).to = {0.995f, 1.015f, 1};
  return person;
}

}  // namespace

Node& Ward(Node& parent) { return parent.Sprite("Ward", "kit/ward_with_bed"); }
Node& EmptyWard(Node& parent) { return parent.Sprite("Ward", "kit/ward"); }

// Shared, so that SkyAhead holds the very picture Sky shows.
constexpr char kSky[] = "kit/sky";

Node& Sky(Node& parent) {
  Node& sky = parent.Sprite("Sky", kSky);
  Bob(sky.Sprite("Cloud", "kit/cloud").At(-310, 340).Scaled(0.85f), {80, 0}, 9);
  // The negative width mirrors the cloud, and this one drifts the other way.
  Bob(sky.Sprite("Cloud", "kit/cloud").At(320, 250).Scaled(-0.7f, 0.7f), {-70, 0}, 11);
  Bob(sky.Sprite("Cloud", "kit/cloud").At(-240, -190).Scaled(0.5f), {110, 0}, 14);
  return sky;
}

void SkyAhead(Node& parent) { parent.Child("SkyAhead").Add<PicturesAhead>().pictures = {kSky}; }

Node& Doctor(Node& parent) { return Standing(parent, "Doctor", "kit/doctor"); }
Node& Nurse(Node& parent) { return Standing(parent, "Nurse", "kit/nurse"); }

}  // namespace kit
