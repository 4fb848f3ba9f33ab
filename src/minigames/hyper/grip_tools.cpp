#include "minigames/hyper/grip_tools.h"

#include "minigames/hyper/camera_shaker.h"
#include "shell/tween_player.h"

namespace hyper {
namespace {

// Where a clipped nail flies to, in the world, before it drops away.
const Vec3 kClippedPieceGoesTo{0.5f, 0.5f, 0};

void SetCanMove(bool can) {
  if (LevelFlow* flow = LevelFlow::Running()) flow->ToolCanMove = can;
}

}  // namespace

void Twizer::OnTriggerBegin(Node& other) {
  if (Collition_Stayed || !CanWork() || !Matches(other) || other.ChildCount() == 0) return;
  PimpleParent = other;
  Pimple = other.ChildAt(0);
  TwizerParent->SetParent(other);
  TwizerParent->SetLocalPosition(Pimple->LocalPosition());
  if (Node* picture = FirstPictureIn(*TwizerImage)) SetSortingLayer(*picture, SortingOrderName);
  SetCanMove(false);
  Collition_Stayed = true;
  Buzz();
}

// Mended: tweezers that touched the swelling before they could work, and never left it, would
// never take hold; now the finger's next press on it does.
void Twizer::OnTriggerStay(Node& other) {
  if (PointerHeld()) OnTriggerBegin(other);
}

void Twizer::OnTriggerEnd(Node&) {
  if (MoveMe::CanMove()) Collition_Stayed = false;
}

void Twizer::OnUpdate() {
  if (!PointerHeld() || !Collition_Stayed || !PimpleParent || !PimpleParent->IsActive()) return;
  if (Pimple->LocalScale().x > MaxPimpleSize.x) {
    OnPress();
    return;
  }
  ScaleAdd(*Pimple, PumpSize, {.time = TimeToPump, .ease = Ease::Linear});
  PunchRotation(*TwizerImage, Twizer_Rotation_Vector, {.time = AnimateTime});
  PunchScale(*TwizerImage, Twizer_Scale_Vector, {.time = AnimateTime});
  if (PimpleSound && !PimpleSound->IsPlaying()) PimpleSound->Play();
  Buzz();
}

// The pimple pops: the tool hands over, and the swelling goes with the tweezers on it.
void Twizer::OnPress() {
  Collition_Stayed = false;
  LogDebug("------{}", node().name);
  ToolWorkCompleted();
  SetCanMove(true);
  PlayEffect(Particals, Pimple->Position());
  PimpleParent->SetActive(false);
}

void Picker::OnStart() { TwizzerIntialPostion = _picker_Object->LocalPosition(); }

void Picker::OnTriggerBegin(Node& other) {
  if (Collition_Stayed || !CanWork() || !Matches(other) || !other.Parent()) return;
  if (Back && Back->Get<Image>()) SetSortingLayer(*Back, _moving_SortingOrderName);
  SetCanMove(false);
  // The jaws may still be on their way up from the last pull: they take hold from their place of
  // rest, or the piece would be carried down below it and no pull could draw it out.
  SetIntialPostion();
  _pickable = other;
  _pickableParent = *other.Parent();
  const Vec3 wound = _pickableParent->Position();
  _pickerParent->SetPosition({wound.x, wound.y, _pickerParent->Position().z});
  other.SetParent(*_picker_Object);
  KeepMovingOnTop(*_picker_Object);
  PunchRotation(*_picker_Object, {0, 0, 1.5f}, {.time = 1.5f});
  const TweenOptions close{.time = time_Picker_Animation + 0.5f, .local = true};
  RotateTo(*Frount, Frount_object_Close, close);
  RotateTo(*Back, Back_object_Close, close);
  Collition_Stayed = true;
  tapedOnPoint = false;
  Buzz();
}

// Mended: a picker that came onto a piece before it could work, or while it still held the last
// one, never took hold of it until it was taken off and brought back; the finger's press on it
// now does, as the tweezers' does.
void Picker::OnTriggerStay(Node& other) {
  if (PointerHeld()) OnTriggerBegin(other);
}

void Picker::Enter() {
  if (Collition_Stayed) intpos = PointerPosition();
}

// Mended: the pull was measured from where the pointer last came into the picker, which a press
// that began inside it never set, so the first press could count as a whole pull.
void Picker::pointer_down(bool down) {
  if (!Collition_Stayed) return;
  tapedOnPoint = down;
  if (down) intpos = PointerPosition();
}

void Picker::OnUpdate() {
  if (Collition_Stayed && tapedOnPoint) {
    const float d = glm::distance(intpos, PointerPosition());
    if (d >= FullPick) {
      tapedOnPoint = false;
      Pick_Completely(_completePull);
    } else if (d > HalfPick) {
      tapedOnPoint = false;
      Pick_Half(_litePull);
    }
  }
  if (PointerReleased()) tapedOnPoint = false;
}

void Picker::Pick_Half(Vec3 pull) {
  if (!Collition_Stayed) return;
  if (halfpick) {
    halfpick = false;
    Pick_Completely(_completePull);
    return;
  }
  halfpick = true;
  Pull(pull);
}

void Picker::Pick_Completely(Vec3 pull) {
  if (Collition_Stayed) Pull(pull);
  Buzz();
}

// The body's player plays once each time it is switched on, and switches itself off at its end.
void Picker::Pull(Vec3 pull) {
  auto* player = _picker_Object->Get<shell::TweenPlayer>();
  if (!player) return;
  player->recipe.tweenValue = pull;
  player->SetEnabled(false);
  player->SetEnabled(true);
  PunchRotation(*_picker_Object, {0, 3, 3}, {.time = player->recipe.duration});
}

void Picker::OnTriggerEnd(Node& other) {
  if (!Collition_Stayed || !Matches(other) || &other != _pickable.get()) return;
  PlayEffect(Particals, _pickableParent->Position());
  ScaleTo(*_pickableParent, Vec3(0, 0, 0), {.time = 6});
  if (MainCameraTween) MainCameraTween->ShakeCam();
  LogDebug("{}", other.name);
  Collition_Stayed = false;
  if (auto* body = other.Get<Body>()) body->gravityScale = 3;
  SetCanMove(true);
  --TotalObjectCount;
  if (TotalObjectCount <= 0) CallAfter(1.3f, &Picker::ToolWorkCompleted);
  CallAfter(0.2f, &Picker::OpenAfterPull);
  if (auto* collider = other.Get<Collider>()) collider->SetEnabled(false);
}

// Mended: a pull still under way would carry the body off again, and the next piece would be
// gripped too high to come out.
void Picker::SetIntialPostion() {
  LogDebug("Cliper Open");
  if (auto* player = _picker_Object->Get<shell::TweenPlayer>()) player->SetEnabled(false);
  StopTweens(*_picker_Object, TweenKind::Move);
  _picker_Object->SetLocalPosition(TwizzerIntialPostion);
}

// A piece already gripped again keeps the jaws where they took hold of it.
void Picker::OpenAfterPull() {
  if (!Collition_Stayed) SetIntialPostion();
}

void Picker::CompleteWork() {
  if (Back && Back->Get<Image>()) SetSortingLayer(*Back, _Default_SortingOrderName);
  CareTool::CompleteWork();
}

void Clipper::OnTriggerBegin(Node& other) {
  if (Collition_Stayed || !CanWork() || !Matches(other) || other.ChildCount() == 0) return;
  PimpleParent = other;
  Pimple = other.ChildAt(0);
  TwizerParent->SetParent(other);
  TwizerParent->SetLocalPosition(Pimple->LocalPosition());
  SetCanMove(false);
  Collition_Stayed = true;
  Buzz();
}

void Clipper::OnTriggerEnd(Node&) {
  if (MoveMe::CanMove()) Collition_Stayed = false;
}

void Clipper::Enter() {
  if (!Collition_Stayed) return;
  tapedOnPoint = true;
  intpos = PointerPosition();
}

void Clipper::OnUpdate() {
  if (Collition_Stayed && tapedOnPoint) Measure();
  if (PointerReleased()) tapedOnPoint = false;
}

void Clipper::Measure() {
  const Vec2 off = PointerPosition() - intpos;
  const float dx = std::abs(off.x), dy = std::abs(off.y);
  if (glm::length(off) >= 50) {
    OnPress();
    tapedOnPoint = false;
  } else if (dx > 20 && dx < 100) {
    LogDebug("--X--  :  {}", dx);
    PunchScale(*Pimple, {ShakeSize.x, 0, 0}, {.time = TimeToPump});
    tapedOnPoint = false;
  } else if (dy > 20 && dy < 100) {
    LogDebug("--Y--  :  {}", dy);
    PunchScale(*Pimple, {0, ShakeSize.y, 0}, {.time = TimeToPump});
    tapedOnPoint = false;
  }
}

// The nail drops away to the floor, and once it is gone the clippers are done.
void Clipper::OnPress() {
  if (!Collition_Stayed) return;
  Collition_Stayed = false;
  if (auto* body = Pimple->Get<Body>()) body->gravityScale = 1;
  if (auto* player = Pimple->Get<shell::TweenPlayer>()) player->SetEnabled(true);
  MoveTo(*Pimple, kClippedPieceGoesTo, {.time = 1});
  // Off the finger, so that it is not switched off with it.
  Pimple->SetParent(SceneRoot());
  if (ClipSound) ClipSound->Play();
  Buzz();
  StartRoutine(&Clipper::Drop);
}

Routine Clipper::Drop() {
  co_await Seconds(1);
  LogDebug("------{}", node().name);
  ToolWorkCompleted();
  SetCanMove(true);
  PlayEffect(Particals, Pimple->Position());
  PimpleParent->SetActive(false);
}

}  // namespace hyper
