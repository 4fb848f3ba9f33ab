/*
 * Simulates and draws short-lived pictures born around a node. Play emits a burst and opens the
 * steady flow; OnUpdate then emits what the flow owes, moves and ages the particles and drops
 * those whose life is over. Draw derives spin, size and fade from age alone, so it changes no
 * state.
 */
#include "engine/ui/particles.h"

#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Shares of a particle's life: one that lives 1 second is at full alpha from 0.08 to 0.65 seconds.
constexpr float kFadeInShare = 0.08f;
constexpr float kFadeOutShare = 0.35f;

// Apart from the game's dice, so that a sparkle never changes a draw.
Dice dice{1};

float Pick(Range range) { return dice.Float(range.low, range.high); }
Vec2 Heading(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

void Particles::Play() {
  if (!IsLive()) return;
  flowing_ = style.rate > 0;
  flowed_ = 0;
  for (int i = 0; i < style.burst; ++i) Emit();
}

void Particles::OnEnable() {
  if (style.playOnEnable) Play();
}

// Stop alone would leave the airborne particles in the list, to carry on when the node is enabled
// again.
void Particles::OnDisable() {
  Stop();
  Clear();
}

void Particles::Emit() {
  particles_.push_back({
      .birthPlace = node().ToScreen(),
      .position = style.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
      .velocity = Heading(Pick(style.direction)) * Pick(style.speed),
      .age = 0,
      .life = Pick(style.life),
      .scale = Pick(style.scale),
      .spin = Pick(style.spin),
      .picture = dice.Int(0, static_cast<int>(style.pictures.size())),
      .color = dice.Int(0, static_cast<int>(style.colors.size())),
  });
}

void Particles::OnUpdate() {
  if (!IsPlaying()) return;
  const float delta = DeltaTime(style.clock);
  if (flowing_) {
    // Carries the fraction over between frames: at 20 a second and 0.03 seconds a frame, 0.6 is
    // owed and none is born, then 1.2 is owed, one is born and 0.2 stays.
    for (owed_ += style.rate * delta; owed_ >= 1; --owed_) Emit();
    flowed_ += delta;
    flowing_ = style.duration <= 0 || flowed_ < style.duration;
  }
  for (Particle& particle : particles_) {
    particle.age += delta;
    // Drag pulls against the current velocity, so speed settles near gravity / drag: -100 with a
    // drag of 2 tends to -50.
    particle.velocity += (style.gravity - particle.velocity * style.drag) * delta;
    particle.position += particle.velocity * delta;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::Draw(Painter& painter, Color tint) const {
  for (const Particle& particle : particles_) {
    // Particles keep indices, not pictures or colours, so neither list in the style may shrink
    // while particles are in the air.
    const Picture& picture = style.pictures.at(particle.picture);
    const float t = particle.age / particle.life;
    const Vec2 axis =
        Heading(particle.spin * particle.age) * particle.scale * Lerp(1.f, style.endScale, t);
    // Applied from right to left: centre the picture on the origin, then turn, scale and place it,
    // then go to the screen. The second axis is the first turned by 90 degrees, which keeps the
    // picture unskewed.
    const Affine toScreen = (style.followsNode ? node().ToScreen() : particle.birthPlace) *
                            Affine{axis, {-axis.y, axis.x}, particle.position} *
                            Affine::Onto(Rect::Around({0, 0}, picture.Size()));
    const Color own = style.colors.at(particle.color);
    // The smallest term wins: t = 0.04 gives 0.5 on the way in, and t = 0.825 gives 0.5 on the way
    // out.
    const float alpha = std::min({1.f, t / kFadeInShare, (1 - t) / kFadeOutShare});
    painter.DrawPicture(picture, toScreen, Polygon({{0, 0}, {1, 1}}).Mapped(toScreen),
                        {own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a * alpha});
  }
}

}  // namespace engine
