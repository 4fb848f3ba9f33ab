/*
 * Owns the tweens and moves their nodes. Play queues a tween, Begin lets it replace its rivals,
 * and Update calls Advance, which waits out the delay, reads the start on the first moving frame,
 * writes the value for the time gone and raises the callbacks. Callbacks may start or stop tweens
 * in the middle of Update, so stopping just marks a tween as Ended, and the list is cleared after
 * the loop.
 */
#include "engine/tween/tween_runner.h"

#include "engine/core/log.h"

namespace engine {

namespace {

// A move by an amount along the node's own axes still goes in world space.
bool InWorld(TweenRunner::Property property, TweenRunner::Motion motion, bool local) {
  return !local ||
         (property == TweenRunner::Property::Position && motion == TweenRunner::Motion::Add);
}

// Unit axes take the node's scale out of the amount: on a node scaled by 2, an amount of 3 along x
// still moves it 3 units. An axis scaled to nothing has no direction and adds nothing.
Vec3 AlongOwnAxes(const Node& node, Vec3 amount) {
  const glm::mat3 axes(node.WorldMatrix());
  const auto unit = [](glm::vec3 axis) {
    return glm::length(axis) > 0 ? glm::normalize(axis) : axis;
  };
  return unit(axes[0]) * amount.x + unit(axes[1]) * amount.y + unit(axes[2]) * amount.z;
}

}  // namespace

Vec3 TweenRunner::Tween::Read() const {
  if (property == Property::Scale) return node->LocalScale();
  if (property == Property::Position) {
    return InWorld(property, motion, options.local) ? node->Position() : node->LocalPosition();
  }
  return options.local ? node->LocalRotation() : node->Rotation();
}

void TweenRunner::Tween::Write(Vec3 newValue) const {
  if (property == Property::Scale) return node->SetLocalScale(newValue);
  if (property == Property::Position) {
    return InWorld(property, motion, options.local) ? node->SetPosition(newValue)
                                                    : node->SetLocalPosition(newValue);
  }
  options.local ? node->SetLocalRotation(newValue) : node->SetRotation(newValue);
}

void TweenRunner::Play(Node& node, TweenKind kind, Property property, Motion motion, Vec3 value,
                       TweenOptions options) {
  // Copied before the options are moved away, and never changed after. ReadStart may work out a
  // new time and Play may turn From into To, yet a later request must still compare equal to what
  // was asked for here.
  const Shape shape{kind,          motion,       value,        options.time,  options.speed,
                    options.delay, options.ease, options.loop, options.local, options.clock};
  // Held by pointer so that references to a tween, such as the one Advance works on, survive when
  // a callback starts another and the list grows.
  auto made = std::make_unique<Tween>(
      Tween{node, shape, kind, property, motion, value, std::move(options)});
  Tween& tween = *made;
  // A repeat is dropped before a move-from could place the node.
  if (tween.options.delay <= 0 && IsRepeat(tween)) return;
  tweens_.push_back(std::move(made));
  if (motion == Motion::From) {
    // The pose to come back to must be read before the node is put at `value`. From here on the
    // tween is an ordinary To, and the node waits at `value` through any delay.
    tween.motion = Motion::To;
    tween.value = tween.Read();
    tween.Write(value);
  }
  // Without a delay the rivals end right now. A delayed tween leaves them running until its own
  // delay is over.
  if (tween.options.delay <= 0) Begin(tween);
}

// The shape holds no callbacks, so a request that differs just in those is a repeat too, and its
// callbacks go with it. Delayed tweens do not count as running; two alike in their delay are told
// apart in Begin, when the second one's turn comes.
bool TweenRunner::IsRepeat(const Tween& tween) const {
  return std::ranges::any_of(tweens_, [&](auto& other) {
    return other.get() != &tween && other->stage != Stage::Delayed &&
           other->stage != Stage::Ended && other->node == tween.node && other->shape == tween.shape;
  });
}

void TweenRunner::Stop(const Node& node, std::optional<TweenKind> kind) {
  for (auto& tween : tweens_) {
    // Marked and not erased, since Update may be walking the list by index.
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
    // A tween on an inactive node stands still, its delay included, and goes on when the node is
    // active again. One ended by an earlier callback in this same pass is skipped.
    if (tween.stage == Stage::Ended || !tween.node || !tween.node->IsActive()) continue;
    Guarded(tween.node->name, [&] { Advance(tween); });
  }
  std::erase_if(tweens_, [](auto& tween) { return tween->stage == Stage::Ended || !tween->node; });
}

void TweenRunner::Begin(Tween& tween) {
  if (IsRepeat(tween)) {
    tween.stage = Stage::Ended;
    return;
  }
  for (auto& other : tweens_) {
    // The tween itself is in this list and is still Delayed here, which is what saves it from
    // being ended. Its stage must therefore change after the loop.
    if (other->stage == Stage::Delayed || other->kind != tween.kind) continue;
    if (other->node == tween.node) other->stage = Stage::Ended;
  }
  tween.stage = Stage::Starting;
  // Until now this counted the delay; from here it counts the round.
  tween.elapsed = 0;
}

// Runs on the first moving frame and not in Begin, so the start is where the node is by then.
void TweenRunner::ReadStart(Tween& tween) {
  tween.from = tween.Read();
  const bool ownAxes = tween.kind == TweenKind::MoveAdd && tween.options.local;
  const Vec3 amount = ownAxes ? AlongOwnAxes(*tween.node, tween.value) : tween.value;
  const bool toValue = tween.motion == Motion::To || tween.motion == Motion::Through;
  tween.to = toValue ? tween.value : Vec3(tween.from + amount);
  // From 350 to 10 degrees, the difference of -340 rounds to -1 turn, so the start becomes -10 and
  // the way is 20 degrees, not 340.
  if (tween.kind == TweenKind::Rotate && tween.motion == Motion::To) {
    // Moving the start by whole turns makes the way short, and leaves the target exact. Half a
    // turn goes the way it was written.
    tween.from += 360.f * glm::roundEven((tween.to - tween.from) / 360.f);
  }
  // Measured after the shortening: those 20 degrees at 40 a second take 0.5 seconds. No way at all
  // gives a time of 0, which Advance treats as arrived.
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
  // While its clock stands still, a tween does not start either, so onStart waits too.
  if (delta == 0) return;
  if (tween.stage == Stage::Starting) {
    ReadStart(tween);
    // Set before the callback: if onStart stops the tween, the mark must not be overwritten with
    // Running.
    tween.stage = Stage::Running;
    if (options.onStart) options.onStart();
    if (tween.stage == Stage::Ended) return;
  }

  tween.elapsed += delta;
  const bool arrived = tween.elapsed >= options.time - kTimeTolerance;
  // Exactly 1 on arrival, so the last value is the exact end; this also keeps a time of 0 out of
  // the division.
  const float t = arrived ? 1 : static_cast<float>(tween.elapsed / options.time);
  // Time is turned round before the easing, so the way back retraces the way out: a quarter into
  // it, the node is where it was at three quarters.
  tween.Write(ValueAt(tween, tween.backwards ? 1 - t : t));
  if (options.onUpdate) options.onUpdate();
  // If onUpdate stopped the tween, it neither loops nor completes.
  if (!arrived || tween.stage == Stage::Ended) return;

  tween.elapsed = 0;
  // Ended before onComplete, so that a callback asking for the same tween again gets a new one and
  // not a dropped repeat.
  if (options.loop == Loop::Once) tween.stage = Stage::Ended;
  if (options.loop == Loop::PingPong) tween.backwards = !tween.backwards;
  if (options.onComplete) options.onComplete();
}

Vec3 TweenRunner::ValueAt(const Tween& tween, float t) {
  if (tween.motion == Motion::Shake) {
    // Drawn anew for each axis in every frame. The factor 1 - t shrinks the jolts, so an amount of
    // 10 gives at most 5 to either side at half time, and the last frame lands on the start.
    const auto jolt = [this] { return shakeDice_.Float(-1, 1); };
    return tween.from + tween.value * glm::vec3{jolt(), jolt(), jolt()} * (1 - t);
  }
  const Ease ease = tween.motion == Motion::Punch ? Ease::Punch : tween.options.ease;
  return Lerp(tween.from, tween.to, Eased(ease, t));
}

}  // namespace engine
