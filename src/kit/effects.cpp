/*
 * Builds the kit's particle effects, each a named child node with a Particles component and its
 * own style. Bursts throw out a set number at once, streams go by rate, and some effects do both.
 * Angles count from the right, with 90 straight up, and a positive y in gravity makes particles
 * rise. Callers get the component back and can still adjust its style, as ToolGlow does with
 * Twinkles.
 */
#include "kit/effects.h"

namespace kit {
namespace {

Particles& Emitter(Node& parent, std::string name, ParticleStyle style) {
  return parent.Child(std::move(name)).Add<Particles>(std::move(style));
}

}  // namespace

// The gold spark is listed twice, which gives it two of the four places among the pictures. It
// doesn't play when enabled, so the caller has to start it.
Particles& SparkleBurst(Node& parent, std::string name) {
  return Emitter(parent, std::move(name),
                 {.pictures = {"kit/spark_gold", "kit/spark_gold", "kit/spark", "kit/star"},
                  .burst = 22,
                  .speed = {220, 560},
                  .gravity = {0, -160},
                  .drag = 3,
                  .scale = {0.45f, 0.9f},
                  .endScale = 0.4f,
                  .spin = {-180, 180},
                  .followsNode = false,
                  .playOnEnable = false});
}

// The hearts fan out within 70 degrees of straight up and keep drifting upwards, since gravity is
// positive here. This one too waits for its caller to play it.
Particles& HeartBurst(Node& parent, std::string name) {
  return Emitter(parent, std::move(name),
                 {.pictures = {"kit/heart"},
                  .burst = 9,
                  .life = {0.9f, 1.4f},
                  .direction = {20, 160},
                  .speed = {200, 420},
                  .gravity = {0, 140},
                  .drag = 2.5f,
                  .scale = {0.35f, 0.7f},
                  .spin = {-25, 25},
                  .followsNode = false,
                  .playOnEnable = false});
}

Particles& Twinkles(Node& parent, Vec2 area, std::string name) {
  return Emitter(parent, std::move(name),
                 {.pictures = {"kit/spark_gold"},
                  .rate = 6,
                  .area = area,
                  .direction = {60, 120},
                  .speed = {10, 40},
                  .scale = {0.6f, 1.1f},
                  .endScale = 0.3f,
                  .spin = {-60, 60}});
}

Particles& ToolGlow(Node& parent, std::string name) {
  Particles& glow = Twinkles(parent, {190, 190}, std::move(name));
  // These replace what Twinkles has set: instead of a quiet shimmer, one play gives 5 sparks at
  // once and 12 a second for 1.5 s, about 23 in all.
  glow.style.burst = 5;
  glow.style.rate = 12;
  glow.style.duration = 1.5f;
  glow.style.playOnEnable = false;
  return glow;
}

// The strong pull down makes a fountain: without drag, a coin thrown straight up at 680 turns
// after about half a second, some 165 units higher.
Particles& CoinBurst(Node& parent, std::string name) {
  return Emitter(parent, std::move(name),
                 {.pictures = {"kit/coin", "kit/coin", "kit/spark_gold"},
                  .burst = 8,
                  .rate = 30,
                  .direction = {25, 155},
                  .speed = {380, 680},
                  .gravity = {0, -1400},
                  // Upright, since a coin's plus turned on its side reads as a cross.
                  .scale = {0.5f, 0.85f}});
}

// One play gives about 84 pieces, 24 at once and 30 a second for 2 s, thrown within 30 degrees of
// straight down.
Particles& Confetti(Node& parent, std::string name) {
  Particles& confetti =
      Emitter(parent, std::move(name),
              {.pictures = {"kit/confetti_blue", "kit/confetti_green", "kit/confetti_red",
                            "kit/confetti_gold", "kit/confetti_purple"},
               .burst = 24,
               .rate = 30,
               .duration = 2,
               .life = {2, 3.2f},
               .area = {720, 80},
               .direction = {240, 300},
               .speed = {150, 520},
               .gravity = {0, -220},
               .drag = 0.7f,
               .scale = {0.8f, 1.3f},
               .spin = {-300, 300}});
  // Half the 1280 height of the screen, so the strip lies along the top edge if the parent's
  // origin is the screen's middle.
  confetti.node().At(0, 640);
  return confetti;
}

// `degrees` is the middle of a narrow cone: 90 sprays between 76 and 104. The puffs grow as they
// fly, which makes the jet widen into mist.
Particles& Spray(Node& parent, float degrees, std::string name) {
  return Emitter(parent, std::move(name),
                 {.pictures = {"kit/puff"},
                  .colors = {Color::Hex(0xffffff), Color::Hex(0xa5e1ff)},
                  .rate = 60,
                  .life = {0.3f, 0.5f},
                  .direction = {degrees - 14, degrees + 14},
                  .speed = {280, 440},
                  .drag = 2,
                  .scale = {0.25f, 0.45f},
                  .endScale = 3.5f,
                  .followsNode = false});
}

// No direction is set; gravity does the shaping, adding 630 to the downward speed over the longest
// life of 0.7 s.
Particles& Drops(Node& parent, std::string name) {
  return Emitter(parent, std::move(name),
                 {.pictures = {"kit/drop"},
                  .rate = 18,
                  .life = {0.4f, 0.7f},
                  .speed = {60, 200},
                  .gravity = {0, -900},
                  .scale = {0.4f, 0.8f},
                  .followsNode = false});
}

// Slow bubbles that start upwards, are drawn gently further up by the positive gravity, and swell
// until they vanish.
Particles& Bubbles(Node& parent, std::string name) {
  return Emitter(parent, std::move(name),
                 {.pictures = {"kit/bubble"},
                  .rate = 14,
                  .life = {0.7f, 1.3f},
                  .area = {60, 30},
                  .direction = {40, 140},
                  .speed = {30, 100},
                  .gravity = {0, 50},
                  .scale = {0.3f, 0.8f},
                  .endScale = 1.4f,
                  .followsNode = false});
}

}  // namespace kit
