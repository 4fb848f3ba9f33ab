/*
 * Lets a dragged tool rub a picture away pixel by pixel and reports when enough of it is gone. A
 * nail or cream patch takes over its image at start, and each frame casts a ray down from the
 * tool, maps the hit to a pixel and clears a brush-wide band from the last pixel to this one. The
 * count of cleared pixels is held against the total less a margin, which ends the target. Nails
 * report to the scrubbing machine, which finishes its work at the last one, while a cream patch
 * tells the tool's holder directly.
 */
#include "minigames/hyper/erasers.h"

#include "minigames/hyper/scene_components.h"

namespace hyper {
namespace {

constexpr float kRayLength = 50;

std::optional<RayHit> Below(const Node& tool) {
  return CastRay(Vec2(tool.Position()), {0, -1}, kRayLength, LayerMask::Only({kErasableLayer}));
}

}  // namespace

void ErasablePicture::Load(const PixelPicture& source) {
  texture_ = PixelPicture(source.Width(), source.Height());
  texture_.SetPixels(source.Pixels());
  // Clear means equal to `Rgba{}`, the same test `Erase` skips by, so this count and the erased
  // count never cover the same pixel.
  clearInArt_ = static_cast<int>(std::ranges::count(source.Pixels(), Rgba{}));
  inArt_.clear();
  for (const Rgba& colour : source.Pixels()) inArt_.push_back(colour != Rgba{});
}

bool ErasablePicture::InArt(glm::ivec2 at) const {
  if (at.x < 0 || at.y < 0 || at.x >= Width() || at.y >= Height()) return false;
  return inArt_[static_cast<std::size_t>(at.y * Width() + at.x)];
}

void ErasablePicture::TakeOver(Image& image) {
  Load(PixelPicture::CopyOf(image.picture));
  // Read before the picture is swapped, as the new picture's pixels per unit come from it: 200
  // pixels shown 2 units wide give 100.
  const Vec2 size = image.Size();
  image.picture = texture_.MakePicture({0, 0, Width(), Height()}, Vec2(0.5f),
                                       static_cast<float>(Width()) / size.x);
  image.SetSize(size);
}

glm::ivec2 ErasablePicture::PixelAt(Vec2 point, const Rect& box) const {
  const Vec2 size = box.Size();
  // With 200 pixels over a box 2 units wide that starts at x = 1, a point at x = 1.5 gives pixel
  // 50. A point on the far edge gives `Width()`, one past the last pixel, which `InArt` and
  // `Erase` both tolerate.
  return {static_cast<int>((point.x - box.min.x) * (Width() / size.x)),
          static_cast<int>((point.y - box.min.y) * (Height() / size.y))};
}

int ErasablePicture::Erase(glm::ivec2 from, glm::ivec2 to, int radius, bool stroke,
                           const std::function<void()>& each) {
  const glm::ivec2 low =
      glm::clamp(glm::min(from, to) - radius, glm::ivec2(0), {Width(), Height()});
  const glm::ivec2 high =
      glm::clamp(glm::max(from, to) + radius, glm::ivec2(0), {Width(), Height()});
  const Vec2 start(from), segment = Vec2(to - from);
  const float length2 = glm::dot(segment, segment);
  // A stroke that has not moved has nothing left to clear in its brush.
  if (stroke && length2 == 0) return 0;
  int erased = 0;
  // Row by row, as the pixels lie; each cleared one is written alone, since copying the whole
  // picture for the few hundred of a stroke cost more than the rest of the frame's logic.
  const std::span<const Rgba> pixels = texture_.Pixels();
  for (int y = low.y; y < high.y; ++y) {
    for (int x = low.x; x < high.x; ++x) {
      const Vec2 pixel(x, y);
      // How far along the segment the pixel's nearest point lies, held to its ends so that the
      // band has round caps. From (0,0) to (10,0), pixel (13,4) gives 1.3, held to 1; it is then 5
      // from the end and is cleared by a radius of 12.
      const float t =
          length2 > 0 ? std::clamp(glm::dot(segment, pixel - start) / length2, 0.f, 1.f) : 0.f;
      const Vec2 nearest = start + segment * t;
      const Vec2 away = pixel - nearest;
      if (glm::dot(away, away) > static_cast<float>(radius * radius)) continue;
      if (pixels[static_cast<std::size_t>(y * Width() + x)] == Rgba{}) continue;
      texture_.Set(x, y, {});
      ++erased;
      if (each) each();
    }
  }
  return erased;
}

float MarginFromArt(const ErasablePicture& picture, float shareLeft) {
  // With 10000 pixels, 3000 of them clear, and a share of 0.04, the margin is 3000 + 280 = 3280,
  // so the target is done after 6720 erased pixels.
  const int dirt = picture.TotalPixels() - picture.ClearInArt();
  return static_cast<float>(picture.ClearInArt()) + shareLeft * static_cast<float>(dirt);
}

void DrawLines::OnStart() {
  picture_.TakeOver(node().image());
  totalPixelCount = picture_.TotalPixels();
  // Has to follow `TakeOver`, which counts the clear pixels.
  if (MargineThatCanLeft < 0) MargineThatCanLeft = MarginFromArt(picture_, shareLeft);
}

// Mended: only the scrubber in play scrubs, so a finger held down for another tool leaves the
// nails as they are.
void DrawLines::OnUpdate() {
  const LevelFlow* flow = LevelFlow::Running();
  if (PointerHeld() && flow && flow->toolCanWork && Tool && Tool->IsActive()) {
    if (const auto hit = Below(*Tool)) Scrub(*hit);
  } else {
    // Ends the stroke, so that the next press starts at its own point and is not joined to the
    // last one by a cleared line.
    Drawing = false;
  }
  if (PointerReleased() && Tool) {
    if (auto* machine = Tool->Get<NailScrubbingMachine>()) machine->AnimationWork(false);
  }
}

void DrawLines::Scrub(const RayHit& hit) {
  Node& target = hit.collider->node();
  const auto* nail = target.Get<DrawLines>();
  // Every nail casts its own ray, and `mytag` rather than the node decides whether the hit is its
  // own, so nails sharing a number would all respond to it.
  if (!nail || nail->mytag != mytag || !TagsMatch(target, *Tool)) return;
  const glm::ivec2 at = picture_.PixelAt(hit.point, hit.collider->WorldRect());
  // The first touch has no length, but `Drawing` is still false, so `Erase` clears a full disc;
  // `Drawing` is set only after that.
  if (!Drawing) lastPos = at;
  ColoredPixle += picture_.Erase(lastPos, at, erSize, Drawing, [this] {
    if (Particle) Particle->Play();
  });
  lastPos = at;
  CheckDone();
  if (auto* machine = Tool->Get<NailScrubbingMachine>()) machine->AnimationWork(true);
  Drawing = true;
  if (UseVibration && !IsDone) Vibrate();
}

void DrawLines::CheckDone() {
  if (IsDone || static_cast<float>(totalPixelCount) - MargineThatCanLeft > ColoredPixle) return;
  auto* machine = Tool->Get<NailScrubbingMachine>();
  if (!machine) return;
  machine->CheckMyCount();
  IsDone = true;
  node().SetActive(false);
  PlayEffect(DonePartical, node().Position());
}

void NailScrubbingMachine::AnimationWork(bool play) {
  playing_ = play;
  // Called on each frame of scrubbing, so a sound is touched only when its state has to change, or
  // it would start over and over.
  if (Sound && Sound->IsPlaying() != play) play ? Sound->Play() : Sound->Stop();
  if (SoundForMachineAway && SoundForMachineAway->IsPlaying() == play) {
    play ? SoundForMachineAway->Stop() : SoundForMachineAway->Play();
  }
}

void NailScrubbingMachine::CheckMyCount() {
  ++CurrentCount;
  if (SoundForMachineAway && !SoundForMachineAway->IsPlaying()) SoundForMachineAway->Play();
  // Met once, as the count only rises; `TotalCount` has to match the number of nails that report.
  if (CurrentCount == TotalCount) {
    if (Sound) Sound->Stop();
    ToolWorkCompleted();
  }
}

void NailScrubbingMachine::OnUpdate() {
  if (playing_ && brush) brush->Rotate({0, 0, -720 * DeltaTime()});
}

void ApplyCream::OnStart() {
  picture_.TakeOver(node().image());
  totalPixelCount = picture_.TotalPixels();
  if (MargineThatCanLeft < 0) MargineThatCanLeft = MarginFromArt(picture_, shareLeft);
}

// Kept as the game has it: a tube resting over the skin spreads cream without a press.
void ApplyCream::OnUpdate() {
  const LevelFlow* flow = LevelFlow::Running();
  if (IsDone || !Tool || !Tool->IsActive() || !(PointerHeld() || (flow && flow->toolCanWork))) {
    Drawing = false;
    return;
  }
  const auto hit =
      CastRay(Vec2(Tool->Position()), {0, -1}, kRayLength, LayerMask::Only({kErasableLayer}));
  // Unlike the nails, the patch accepts only a hit on its own node.
  if (!hit || &hit->collider->node() != &node() || !TagsMatch(node(), *Tool)) return;
  const Rect box = hit->collider->WorldRect();
  const glm::ivec2 at = picture_.PixelAt(hit->point, box);
  if (!Drawing) lastPos = at;
  ColoredPixle += picture_.Erase(lastPos, at, erSize, Drawing);
  lastPos = at;
  Drawing = true;
  // The brush radius in world units: 26 pixels of a 400-pixel picture shown 4 units wide reach
  // 0.26.
  const float reach =
      static_cast<float>(erSize) * box.Size().x / static_cast<float>(picture_.Width());
  // On the dry skin only, where the cream is rubbed in.
  if (picture_.InArt(at) && (!lastDab_ || glm::distance(*lastDab_, hit->point) >= reach / 2)) {
    // Dabs lie at least half a reach apart, so a resting tube does not pile up new nodes every
    // frame.
    Dab(hit->point, reach);
  }
  if (static_cast<float>(totalPixelCount) - MargineThatCanLeft > ColoredPixle) return;
  IsDone = true;
  node().SetActive(false);
  PlayEffect(DonePartical, node().Position());
  if (MoveMe* holder = HolderOf(*Tool)) holder->This_ToolWorkCompleted();
}

// A little larger than the reach, so that no edge of what is cleared shows beside it; each turned
// and sized a little differently, so that the cream's edge is round and uneven.
void ApplyCream::Dab(Vec2 at, float radius) {
  if (!dabEdges || !dabFills) return;
  lastDab_ = at;
  // Turn and size are drawn once for both layers, so that the edge and its fill keep the same
  // shape.
  const float turn = RandomFloatIncluding(0, 360);
  const float size = radius * RandomFloatIncluding(1.3f, 1.55f);
  for (auto [layer, look] : {std::pair{dabEdges, dabEdge}, std::pair{dabFills, dabFill}}) {
    Node& dab = layer->Sprite("Dab", look);
    const float across = WorldAreaOf(dab).Size().x;
    // Scales the dab to a width of twice `size`: a size of 0.39 asks for 0.78, so a picture 0.5
    // wide is scaled by 1.56.
    if (across > 0) dab.SetLocalScale(dab.LocalScale() * (2 * size / across));
    dab.SetPosition({at.x, at.y, layer->Position().z});
    dab.SetRotation({0, 0, turn});
  }
}

}  // namespace hyper
