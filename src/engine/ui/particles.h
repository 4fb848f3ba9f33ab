#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/picture.h"
#include "engine/ui/graphic.h"

namespace engine {

// Each particle draws its own value from between the two.
struct Range {
  float low = 0;
  float high = low;
};

// Lengths are in the node's own units, angles in degrees (90 is up), times in seconds.
struct ParticleStyle {
  std::vector<Picture> pictures;
  std::vector<Color> colors = {Color{}};
  int burst = 0;       // at the start
  float rate = 0;      // a second
  float duration = 0;  // of the steady flow; 0 flows until stopped
  Range life = {0.6f, 1};
  Vec2 area = {0, 0};  // the box they are born in
  Range direction = {0, 360};
  Range speed = {100, 200};
  Vec2 gravity = {0, 0};
  float drag = 0;  // the share of speed lost a second
  Range scale = {1};
  float endScale = 1;  // a factor reached at the end of life
  Range spin = {0};
  bool followsNode = true;  // when false, particles stay behind as the node moves
  bool playOnEnable = true;
  Clock clock = Clock::Scaled;
};

// Drawn in tree order among the images; never takes the pointer.
class Particles final : public Graphic {
 public:
  explicit Particles(ParticleStyle style) : style(std::move(style)) {}

  void Play();
  // Those in the air live on.
  void Stop() { flowing_ = false; }
  void Clear() { particles_.clear(); }
  bool IsPlaying() const { return flowing_ || !particles_.empty(); }

  void Draw(Painter& painter, Color tint) const override;

  ParticleStyle style;

 private:
  struct Particle {
    Affine birthPlace;
    Vec2 position, velocity;
    float age, life, scale, spin;
    int picture, color;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Emit();

  std::vector<Particle> particles_;
  bool flowing_ = false;
  float flowed_ = 0;
  float owed_ = 0;
};

}  // namespace engine
