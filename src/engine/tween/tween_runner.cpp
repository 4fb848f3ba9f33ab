#include "engine/tween/tween_runner.h"

#include "engine/core/log.h"

namespace engine {

Vec3 TweenRunner::Tween::Read() const {
  if (property == Property::Scale) return node->LocalScale();
  if (property == Property::Position) {
    return options.local ? node->LocalPosition() : node->Position();
  }
  return options.local ? node->LocalRotation() : node->Rotation();
}

void TweenRunner::Tween::Write(Vec3 newValue) const {
  if (property == Property::Scale) return node->SetLocalScale(newValue);
  if (property == Property::Position) {
    return options.local ? node->SetLocalPosition(newValue) : node->SetPosition(newValue);
  }
  options.local ? node->SetLocalRotation(newValue) : node->SetRotation(newValue);
}

void TweenRunner::Play(Node& node, TweenKind kind, Property property, Motion motion, Vec3 value,
                       TweenOptions options) {
  Tween& tween =
      *tweens_.emplace_back(new Tween{node, kind, property, motion, value, std::move(options)});
  if (motion == Motion::From) {
    tween.motion = Motion::To;
    tween.value = tween.Read();
    tween.Write(value);
  }
  if (tween.options.delay <= 0) Begin(tween);
}

void TweenRunner::Stop(const Node& node, std::optional<TweenKind> kind) {
  for (auto& tween : tweens_) {
    if (tween->node.get() == &node && (!kind || tween->kind == kind)) tween->stage = Stage::Ended;
  }
}

bool TweenRunner::IsPlaying(const Node& node, TweenKind kind) const {
  return std::ranges::any_of(tweens_, [&](auto& tween) {
    return tween->node.get() == &node && tween->kind == kind && tween->stage != Stage::Ended;
  });
}

void TweenRunner::Update() {
  // Tweens that a callback starts have their first update in the next frame.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    Tween& tween = *tweens_[i];
    if (tween.stage == Stage::Ended || !tween.node || !tween.node->IsActive()) continue;
    Guarded(tween.node->name, [&] { Advance(tween); });
  }
  std::erase_if(tweens_, [](auto& tween) { return tween->stage == Stage::Ended || !tween->node; });
}

void TweenRunner::Begin(Tween& tween) {
  for (auto& other : tweens_) {
    if (other->stage == Stage::Delayed || other->kind != tween.kind) continue;
    if (other->node == tween.node) other->stage = Stage::Ended;
  }
  tween.stage = Stage::Starting;
  tween.elapsed = 0;
}

void TweenRunner::ReadStart(Tween& tween) {
  tween.from = tween.Read();
  tween.to = tween.motion == Motion::To ? tween.value : Vec3(tween.from + tween.value);
  if (tween.kind == TweenKind::Rotate) {
    // Moving the start by whole turns makes the way short, and leaves the target exact. Half a
    // turn goes the way it was written.
    tween.from += 360.f * glm::roundEven((tween.to - tween.from) / 360.f);
  }
  if (tween.options.speed > 0) {
    tween.options.time = glm::length(tween.to - tween.from) / tween.options.speed;
  }
}

void TweenRunner::Advance(Tween& tween) {
  const TweenOptions& options = tween.options;
  const float delta = DeltaTime(options.clock);
  if (tween.stage == Stage::Delayed) {
    tween.elapsed += delta;
    if (tween.elapsed >= options.delay - kTimeTolerance) Begin(tween);
    return;
  }
  if (delta == 0) return;
  if (tween.stage == Stage::Starting) {
    ReadStart(tween);
    tween.stage = Stage::Running;
    if (options.onStart) options.onStart();
    if (tween.stage == Stage::Ended) return;
  }

  tween.elapsed += delta;
  const bool arrived = tween.elapsed >= options.time - kTimeTolerance;
  const float t = arrived ? 1 : static_cast<float>(tween.elapsed / options.time);
  tween.Write(ValueAt(tween, tween.backwards ? 1 - t : t));
  if (options.onUpdate) options.onUpdate();
  if (!arrived || tween.stage == Stage::Ended) return;

  tween.elapsed = 0;
  if (options.loop == Loop::Once) tween.stage = Stage::Ended;
  if (options.loop == Loop::PingPong) tween.backwards = !tween.backwards;
  if (options.onComplete) options.onComplete();
}

Vec3 TweenRunner::ValueAt(const Tween& tween, float t) {
  if (tween.motion == Motion::Shake) {
    const auto jolt = [this] { return shakeDice_.Float(-1, 1); };
    return tween.from + tween.value * glm::vec3{jolt(), jolt(), jolt()} * (1 - t);
  }
  const Ease ease = tween.motion == Motion::Punch ? Ease::Punch : tween.options.ease;
  return Lerp(tween.from, tween.to, Eased(ease, t));
}

}  // namespace engine
