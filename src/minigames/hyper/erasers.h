#pragma once

#include "minigames/hyper/care_tool.h"

namespace hyper {

// Whatever a brush erases lies on a layer of its own, so that no other collider stops the ray.
inline constexpr int kErasableLayer = 6;

// A picture that a brush clears pixel by pixel: its own copy of the pixels, shown in place of the
// baked picture, and a count of what is cleared. Pixels that are already clear never count.
class ErasablePicture {
 public:
  // Takes over the image's picture, keeping its size and centring it.
  void TakeOver(Image& image);
  // Starts from these pixels.
  void Load(const PixelPicture& source);
  int Width() const { return texture_.Width(); }
  int Height() const { return texture_.Height(); }
  int TotalPixels() const { return Width() * Height(); }
  // Pixels that are clear in the art, which no brush can count.
  int ClearInArt() const { return clearInArt_; }
  // Whether the art, before any of it was cleared, covers this pixel.
  bool InArt(glm::ivec2 at) const;

  // The texture pixel under `point`, mapped through the collider's world box.
  glm::ivec2 PixelAt(Vec2 point, const Rect& box) const;
  // Clears the pixels within `radius` of the segment from `from` to `to`, clipped to the picture,
  // and shows them; a `stroke` that has not moved clears nothing, since its brush is clear
  // already. Gives how many pixels it cleared; `each` hears every one.
  int Erase(glm::ivec2 from, glm::ivec2 to, int radius, bool stroke,
            const std::function<void()>& each = {});

  const PixelPicture& texture() const { return texture_; }

 private:
  PixelPicture texture_;
  std::vector<bool> inArt_;
  int clearInArt_ = 0;
};

class NailScrubbingMachine;

// One dirty nail: while the finger is down and the scrubber is over it, its dirt is rubbed away.
class DrawLines final : public Component {
 public:
  int erSize = 12;
  bool UseVibration = true;
  // The scrubber.
  Ref<Node> Tool;
  Ref<Particles> Particle;
  // How many pixels may stay; below zero, it is taken from the art's clear pixels.
  float MargineThatCanLeft = -1;
  // The share of the dirt's own pixels that may stay, when the margin comes from the art.
  float shareLeft = 0.04f;
  int mytag = 0;
  Ref<Node> DonePartical;

  bool IsDone = false;
  bool Drawing = false;
  int ColoredPixle = 0;
  int totalPixelCount = 0;
  glm::ivec2 lastPos{0};

  const ErasablePicture& picture() const { return picture_; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Scrub(const RayHit& hit);
  void CheckDone();

  ErasablePicture picture_;
};

// The scrubbing machine, which is done when every nail is clean; its brush spins while it works.
class NailScrubbingMachine final : public CareTool {
 public:
  int TotalCount = 0;
  int CurrentCount = 0;
  Ref<Node> brush;
  Ref<AudioSource> Sound, SoundForMachineAway;

  void AnimationWork(bool play);
  void CheckMyCount();

 private:
  void OnUpdate() override;

  bool playing_ = false;
};

// The cream on the back of the hand: resting the tube over it spreads the cream, and the dry skin
// under it goes.
class ApplyCream final : public Component {
 public:
  int erSize = 26;
  Ref<Node> Tool;
  float MargineThatCanLeft = -1;
  float shareLeft = 0.04f;
  Ref<Node> DonePartical;

  bool IsDone = false;
  bool Drawing = false;
  int ColoredPixle = 0;
  int totalPixelCount = 0;
  glm::ivec2 lastPos{0};
  // Where the tube has been, cream is laid on the skin in dabs, each as wide as the tube's reach:
  // an edge under `dabEdges` and a fill under `dabFills`, which is drawn above, so that however
  // the cream is spread it is one blob with one outline, and never a straight cut.
  Ref<Node> dabEdges, dabFills;
  Picture dabEdge, dabFill;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Dab(Vec2 at, float radius);

  ErasablePicture picture_;
  std::optional<Vec2> lastDab_;
};

// The margin a target may leave: the art's clear pixels and a share of the rest.
float MarginFromArt(const ErasablePicture& picture, float shareLeft);

}  // namespace hyper
