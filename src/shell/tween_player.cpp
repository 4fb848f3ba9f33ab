/*
 * Turns a TweenRecipe into one engine tween on the component's node. OnCreate records the starting
 * pose, then OnCreate or OnEnable schedules PlayTween as the call type says, while Manual leaves
 * it to the caller. The tween type picks a row of the operation table: its function starts the
 * tween, and its family decides which options apply and how the reverse is played.
 */
#include "shell/tween_player.h"

namespace shell {
namespace {

enum class Family { Move, Rotate, Scale, Shake, Punch, Add };

struct Operation {
  void (*start)(Node&, Vec3, TweenOptions);
  Family family;
};

// In the order of TweenType.
constexpr Operation kOperations[] = {
    {MoveTo, Family::Move},         {MoveFrom, Family::Move},       {RotateTo, Family::Rotate},
    {RotateFrom, Family::Rotate},   {ScaleTo, Family::Scale},       {ScaleFrom, Family::Scale},
    {ShakePosition, Family::Shake}, {ShakeRotation, Family::Shake}, {ShakeScale, Family::Shake},
    {PunchPosition, Family::Punch}, {PunchRotation, Family::Punch}, {PunchScale, Family::Punch},
    {RotateAdd, Family::Add},       {MoveAdd, Family::Add},
};

// The enumerator is the row number: ScaleTo is 4 and finds the fifth row. A new type needs its row
// at the same place in the table.
const Operation& OperationOf(TweenType type) { return kOperations[static_cast<int>(type)]; }

// Returns a reference, so that the caller's assignment lands in `options` itself.
Action& CallbackSlot(TweenOptions& options, CallbackTrigger trigger) {
  if (trigger == CallbackTrigger::onstart) return options.onStart;
  return trigger == CallbackTrigger::onupdate ? options.onUpdate : options.onComplete;
}

}  // namespace

TweenPlayer::TweenPlayer(const TweenRecipe& recipe, bool enabled) : recipe(recipe) {
  SetEnabled(enabled);
}

void TweenPlayer::OnCreate() {
  // Both spaces are recorded because the recipe is public and its isLocal is read only when a pose
  // is used.
  initialLocal_ = {node().LocalPosition(), node().LocalRotation()};
  initialWorld_ = {node().Position(), node().Rotation()};
  initialScale_ = node().LocalScale();
  if (recipe.callType == CallType::WhenCreated) {
    CallAfter(recipe.callDelayTime, &TweenPlayer::PlayTween);
  }
}

void TweenPlayer::OnEnable() {
  if (recipe.callType != CallType::WhenEnabled) return;
  // Without this a repeated MoveTo would start at its own target and show no movement. The pose is
  // reset before the call delay, not after it.
  if (recipe.playFromInitialValues) RestoreInitialPose();
  CallAfter(recipe.callDelayTime, &TweenPlayer::PlayTween);
}

void TweenPlayer::RestoreInitialPose() {
  if (recipe.isLocal) {
    node().SetLocalPosition(initialLocal_.position);
    node().SetLocalRotation(initialLocal_.rotation);
  } else {
    node().SetPosition(initialWorld_.position);
    node().SetRotation(initialWorld_.rotation);
  }
  node().SetLocalScale(initialScale_);
}

TweenOptions TweenPlayer::Options() const {
  const Family family = OperationOf(recipe.tweenType).family;
  TweenOptions options{.time = recipe.duration, .delay = recipe.delay};
  // A shake takes only its time and delay; ease, loop, space and clock stay at their defaults.
  if (family == Family::Shake) return options;

  const bool hasTarget = family != Family::Punch && family != Family::Add;
  // The recipe's duration then doubles as the speed: 500 is handed on as a speed of 500.
  if (hasTarget && recipe.durationType == DurationType::speed) options.speed = recipe.duration;
  options.ease = recipe.easeType;
  options.loop = recipe.loopType;
  options.local = recipe.isLocal;
  options.clock = recipe.ignoreTimeScale ? Clock::Real : Clock::Scaled;
  return options;
}

void TweenPlayer::PlayTween() {
  TweenOptions options = Options();
  CallbackSlot(options, recipe.callbackTrigger) = Bind(*this, &TweenPlayer::InvokeEventCallback);
  OperationOf(recipe.tweenType).start(node(), recipe.tweenValue, std::move(options));
}

// Runs the same start function with the recorded pose as its value, in the space the recipe names.
// The callback is not attached here, so only a punch, which goes through PlayTween, raises it. An
// add does nothing.
void TweenPlayer::PlayTweenReverse() {
  const auto [start, family] = OperationOf(recipe.tweenType);
  const Pose& initial = recipe.isLocal ? initialLocal_ : initialWorld_;
  switch (family) {
    case Family::Move:
      return start(node(), initial.position, Options());
    case Family::Rotate:
      return start(node(), initial.rotation, Options());
    case Family::Scale:
      return start(node(), initialScale_, Options());
    case Family::Shake:
      return start(node(), recipe.tweenValue, {.time = recipe.duration});
    case Family::Punch:
      return PlayTween();
    case Family::Add:
      return;
  }
}

}  // namespace shell
