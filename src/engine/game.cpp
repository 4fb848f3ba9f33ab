#include "engine/game.h"

#include "engine/render/visibility.h"
#include "platform/memory.h"

namespace engine {

Game::Game(GameConfig config)
    : config_(std::move(config)),
      dice(config_.seed),
      assets(config_.assetFolder),
      store(config_.dataFolder),
      mixer(assets, config_.speaker),
      scheduler(clocks),
      director(config_.scenes),
      world(clocks) {
  current_ = this;
  platform::KeepFreedMemory();
}

Game::~Game() {
  contacts.Forget();
  world.ClearAll();
  store.CommitNow();
  current_ = nullptr;
}

void Game::Frame() {
  if (hasQuit_) return;
  if (clocks.calendar) {
    *clocks.calendar += std::chrono::nanoseconds(std::nano::den / kFramesPerSecond);
  }
  if (suspended_ != static_cast<bool>(modal_)) {
    suspended_ = !suspended_;
    mixer.SetSuspended(suspended_);
    input.Abandon();
  }
  modal_ ? SuspendedFrame(*modal_) : PlayFrame();

  if (quitRequested_) {
    for (Component* listener : world.Listeners()) {
      Guarded(listener->node().name, [&] { listener->OnQuit(); });
    }
    hasQuit_ = true;
  }
  store.Commit();
  ReturnMemoryOnceSettled();
}

void Game::PlayFrame() {
  const Node& everything = world.Root();
  clocks.Advance();
  input.Deliver(everything);
  AnnounceFocus();
  world.StartPending(everything);
  StepPhysics();
  world.Tick(&Component::OnUpdate, everything);
  tweens.Update();
  scheduler.RunDue();
  world.CreateNewcomers();
  world.Tick(&Component::OnLateUpdate, everything);
  Seen::JudgeAll();
  world.DestroyDoomed();
  if (const SceneCatalogue::Entry* scene = director.TakeNext()) ChangeScene(*scene);
  // Whatever appeared in this frame is set up before it is first drawn.
  world.StartPending(everything);
}

void Game::SuspendedFrame(Node& modal) {
  input.Deliver(modal);
  AnnounceFocus();
  world.StartPending(modal);
  world.Tick(&Component::OnUpdate, modal);
  world.DestroyDoomed();
}

void Game::StepPhysics() {
  physicsDebt_ += clocks.scaledDelta;
  for (; physicsDebt_ >= kPhysicsStepSeconds - kTimeTolerance;
       physicsDebt_ -= kPhysicsStepSeconds) {
    world.Tick(&Component::OnPhysicsStep, world.Root());
    bodies.Step(kPhysicsStepSeconds);
    contacts.Step();
  }
}

void Game::ChangeScene(const SceneCatalogue::Entry& scene) {
  LogDebug("scene \"{}\"", scene.name);
  contacts.Forget();
  world.ClearScene();
  world.Build([&] {
    Scene fresh(world.SceneRoot());
    scene.build(fresh);
  });
  Guarded(scene.name, [this] { director.loaded.Raise(); });
  mixer.ReleaseStaleClips();
  framesToSettle_ = kFramesPerSecond;
}

// By a second after a scene change, the scene left has let go of its pictures and sounds and the
// new one has decoded its own. Doing it at the change itself would lengthen the change, and would
// come before the pictures are let go, at the next drawing.
void Game::ReturnMemoryOnceSettled() {
  if (framesToSettle_ >= 0 && framesToSettle_-- == 0)
    memoryReturned_ = platform::ReturnFreeMemoryAside();
}

void Game::AnnounceFocus() {
  for (const bool focused : std::exchange(focusChanges_, {})) {
    if (!focused) input.Abandon();
    for (Component* listener : world.Listeners()) {
      Guarded(listener->node().name, [&] { listener->OnFocus(focused); });
    }
  }
}

}  // namespace engine
