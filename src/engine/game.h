#pragma once

#include <filesystem>
#include <functional>
#include <future>

#include "engine/assets.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/bodies.h"
#include "engine/physics/contacts.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/director.h"
#include "engine/scene/world.h"
#include "engine/settings/settings_store.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/input_router.h"

namespace engine {

struct GameConfig {
  std::filesystem::path assetFolder;
  std::filesystem::path dataFolder = {};  // empty: nothing is saved
  SceneCatalogue scenes = {};
  bool debugKeys = false;
  std::uint64_t seed = 1;
  // The world outside. Each may be left out.
  platform::Speaker* speaker = nullptr;
  std::function<void(const std::string&)> openUrl = {};
  std::function<void(bool)> keepScreenAwake = {};
  std::function<void()> vibrate = {};
};

// One run of the game, with no window of its own. The program's main loop and the tests drive it;
// game code reaches it only through the free functions of engine.h. There is one at a time.
class Game {
 public:
  explicit Game(GameConfig config);
  ~Game();
  static Game& Current() { return *current_; }
  // Tells games apart that follow one another at the same address, as a test's do.
  std::uint64_t Serial() const { return serial_; }

  // Advances by 1/60 s.
  void Frame();
  void SetFocus(bool focused) { focusChanges_.push_back(focused); }
  void RequestQuit() { quitRequested_ = true; }
  // True after the frame in which quitting was asked for. Further frames do nothing.
  bool HasQuit() const { return hasQuit_; }

  void SetModal(Ref<Node> modal) { modal_ = std::move(modal); }
  Node* modal() const { return modal_.get(); }
  // What can be pressed: the modal node, or else everything.
  Node& InputScope() { return modal_ ? *modal_ : world.Root(); }
  const GameConfig& config() const { return config_; }

 private:
  static inline Game* current_ = nullptr;
  static inline std::uint64_t gamesMade_ = 0;
  const std::uint64_t serial_ = ++gamesMade_;
  GameConfig config_;

 public:
  Clocks clocks;
  Dice dice;
  Assets assets;
  SettingsStore store;
  Mixer mixer;
  Scheduler scheduler;
  TweenRunner tweens;
  Bodies bodies;
  Contacts contacts;
  InputRouter input;
  Director director;
  World world;

 private:
  void PlayFrame();
  void SuspendedFrame(Node& modal);
  void StepPhysics();
  void ChangeScene(const SceneCatalogue::Entry& scene);
  void AnnounceFocus();
  void ReturnMemoryOnceSettled();

  Ref<Node> modal_;
  bool suspended_ = false;
  double physicsDebt_ = 0;
  int framesToSettle_ = -1;
  std::future<void> memoryReturned_;
  std::vector<bool> focusChanges_;
  bool quitRequested_ = false;
  bool hasQuit_ = false;
};

}  // namespace engine
