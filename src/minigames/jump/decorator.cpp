#include "minigames/jump/decorator.h"

#include "minigames/jump/game_manager.h"
#include "minigames/jump/keys.h"
#include "minigames/jump/player_controller.h"

namespace jump {

void Decorator::OnStart() {
  Decorationsparent = FindNode("Dec_Parent");
  if (GameManager_Jump::currentLevel == 1) SinkSpeed = -0.1f;
  // The finish bears its flag alone: a toy beside it would be taken for a mark of the finish.
  if (finalPlatform) return;
  const int n = static_cast<int>(Decorations.size());
  for (int i = 0; i < n; ++i) {
    a = RandomInt(0, n);
    if (a == i) Decorations[i]->SetActive(true);
  }
  for (int i = 0; i < n; ++i) {
    b = RandomInt(0, n);
    if (b == a) b = RandomInt(0, n);
    if (b == i) Decorations[i]->SetActive(true);
  }
}

void Decorator::OnTriggerBegin(Node& other) {
  if (other.tag != kPlayerTag || entered) return;
  entered = true;
  Bounce_setpotion(-0.3f);
  CallAfter(0.1f, &Decorator::PostionReset);
}

void Decorator::Bounce_setpotion(float amount) {
  if (myparent) myparent->SetLocalPosition(myparent->LocalPosition() + Vec3{0, amount, 0});
}

void Decorator::OnTriggerStay(Node& other) {
  auto* hopper = other.Get<PlayerController_Jump>();
  if (other.tag != kPlayerTag || !hopper || !hopper->parentPlayer) return;
  const GameManager_Jump* game = GameManager_Jump::Instance();
  const bool playing = game && game->State() == GameState::Playing;
  if (platform && platform->name != "FirstPanal" && playing && !finalPlatform) {
    // The same move started again is dropped, so the platform sinks once; falling into the water
    // replaces it with a faster one.
    MoveAdd(*platform, {0, hopper->TakeInput ? SinkSpeed : -25, 0}, {.time = 120});
  }
  // A hopper that has gone into the water, or tipped off, is carried no more: it stays in sight
  // where it went in while the pad goes down without it.
  if (!hopper->TakeInput || (hopper->isGameOver && !finalPlatform)) return;
  Node& holder = *hopper->parentPlayer;
  if (holder.Parent() != StonePrent.get()) holder.SetParent(*StonePrent);
  if (!finalPlatform && tr) tr->SetEnabled(true);
  holder.SetLocalPosition({-0.03f, 0.004f, 0});
  if (finalPlatform && hopper->IsEnabled()) {
    hopper->SetEnabled(false);
    if (const Camera* camera = Camera::Main()) {
      const Vec3 at = camera->node().Position();
      other.LookAt({at.x, other.Position().y, at.z});
    }
  }
}

void Decorator::OnTriggerEnd(Node& other) {
  auto* hopper = other.Get<PlayerController_Jump>();
  if (other.tag != kPlayerTag || !hopper || !hopper->parentPlayer) return;
  hopper->parentPlayer->SetLocalRotation({0, hopper->TargetRoataion, 0});
}

void CoinController_Jump::OnStart() { StartRoutine(&CoinController_Jump::ChangeColor); }

Routine CoinController_Jump::ChangeColor() {
  for (std::size_t i = 0; look && !colors.empty(); i = (i + 1) % colors.size()) {
    look->material().color = colors[i];
    co_await Seconds(0.7f);
  }
}

}  // namespace jump
