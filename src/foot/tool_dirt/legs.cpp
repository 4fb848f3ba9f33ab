#include "foot/tool_dirt/legs.h"

#include "foot/tool_dirt/keys.h"
#include "foot/tool_dirt/move_tool_controller.h"
#include "foot/tool_dirt/sound_controller_script.h"
#include "services/analytics.h"

namespace foot::tool_dirt {

void ManagerLegsSwipe::Receive(std::string_view message) {
  if (message == "Move") Move();
}

void ManagerLegsSwipe::OnStart() {
  orientation = Orientation::Left;
  if (isRandom && RandomInt(0, 2) == 1) {
    orientation = Orientation::Right;
    StartRoutine(&ManagerLegsSwipe::ChangeLeg, true, 0.f);
  }
}

void ManagerLegsSwipe::LevelComplete(bool done) {
  if (moving) return;
  if (done) {
    Prefs::SetInt(SurgeryKey(level), 1);
    WithSound([](auto& sound) { sound.Play_GoodJob(); });
    services::LogLevelProgress("LevelProgression", "Completed", 5);
    openPopup.Raise();
    return;
  }
  moving = true;
  StartRoutine(&ManagerLegsSwipe::ChangeLeg, orientation == Orientation::Left, kHalfSwap);
  orientation = orientation == Orientation::Left ? Orientation::Right : Orientation::Left;
}

// The going leg slides a little away from the portrait's corner, fading on its way, and gives way
// to the coming one; the portrait then jumps to the other corner, and the coming leg slides in
// from the side that the portrait has left, fading in. So the two legs are never seen together,
// the bed is never bare, neither leg comes near the screen's edge, and neither passes under the
// portrait.
Routine ManagerLegsSwipe::ChangeLeg(bool leftToRight, float time) {
  Node& outgoing = leftToRight ? *leftLeg : *rightLeg;
  Node& incoming = leftToRight ? *rightLeg : *leftLeg;
  Node& outgoingTools = leftToRight ? *leftLegTools : *rightLegTools;
  Node& incomingTools = leftToRight ? *rightLegTools : *leftLegTools;
  const float way = leftToRight ? 1.f : -1.f;
  const Vec3 home = outgoing.LocalPosition();
  outgoingTools.SetActive(false);
  if (time > 0) {
    co_await Seconds(kTrayGone);
    MoveTo(outgoing, home + Vec3{way * kSlide, 0, 0},
           {.time = time, .ease = Ease::InQuad, .local = true});
    co_await Fade(LookOf(outgoing), 1, kFaintest, time);
  }
  outgoing.SetActive(false);
  outgoing.SetLocalPosition(home);
  LookOf(outgoing).alpha = 1;
  if (auto* patient = Find<SlideCharacter>()) patient->MoveCharacter(leftToRight, 0);
  incoming.SetActive(true);
  incoming.BringToFront();
  if (time > 0) {
    incoming.SetLocalPosition(home - Vec3{way * kSlide, 0, 0});
    MoveTo(incoming, home, {.time = time, .ease = Ease::OutQuad, .local = true});
    co_await Fade(LookOf(incoming), kFaintest, 1, time);
  }
  incoming.SetLocalPosition(home);
  LookOf(incoming).alpha = 1;
  incomingTools.SetActive(true);
  if (time > 0) ++changes;
  moving = false;
}

Routine ManagerLegsSwipe::Fade(CanvasGroup& look, float from, float to, float time) {
  look.alpha = from;
  for (float t = 0; t < time; t += DeltaTime()) {
    look.alpha = from + (to - from) * (t / time);
    co_await NextFrame();
  }
  look.alpha = to;
}

CanvasGroup& ManagerLegsSwipe::LookOf(Node& leg) {
  auto* group = leg.Get<CanvasGroup>();
  return group ? *group : leg.Add<CanvasGroup>();
}

void SlideCharacter::MoveCharacter(bool toRight, float time) {
  Vec3 place = node().Position();
  place.x = toRight ? std::abs(place.x) : -std::abs(place.x);
  if (time <= 0) {
    node().SetPosition(place);
    return;
  }
  MoveTo(node(), place, {.time = time, .ease = Ease::Linear});
}

void GamePlayManager::Tell(void (Expressions::*method)()) {
  if (ch_no < 0 || ch_no >= std::ssize(characters) || !characters[ch_no]) return;
  characters[ch_no]->Send(method);
}

std::optional<bool> GamePlayManager::IsMan() const {
  if (ch_no == 0 || ch_no == 1) return false;
  if (ch_no == 2 || ch_no == 3) return true;
  return std::nullopt;
}

void GamePlayManager::PlayLaser() {
  const auto man = IsMan();
  WithSound([&](auto& sound) {
    if (man) *man ? sound.PlayLaserVocalMale() : sound.PlayLaserVocalFeMale();
  });
}

void GamePlayManager::PlayInjection() {
  const auto man = IsMan();
  WithSound([&](auto& sound) {
    if (man) *man ? sound.PlayInjVocalMale() : sound.PlayInjVocalFeMale();
  });
}

void GamePlayManager::PlayTakingOutGerms() {
  const auto man = IsMan();
  WithSound([&](auto& sound) {
    if (man) *man ? sound.PlayGermsVocalMale() : sound.PlayGermsVocalFeMale();
  });
}

void GamePlayManager::PlayLevelComplete() {
  const auto man = IsMan();
  WithSound([&](auto& sound) {
    if (man) *man ? sound.PlayLvlCompVocalMale() : sound.PlayLvlCompVocalFeMale();
  });
}

void GamePlayManager::RandomChar() { ch_no = RandomInt(0, static_cast<int>(characters.size())); }

void GamePlayManager::GenerateRandomCharacter() {
  for (int i = 0; i < std::ssize(characters); ++i) {
    if (!characters[i]) continue;
    characters[i]->SetActive(i == ch_no);
    if (i == ch_no) currentCharacter = characters[i];
  }
}

}  // namespace foot::tool_dirt
