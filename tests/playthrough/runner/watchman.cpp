#include "runner/watchman.h"

#include "runner/modes.h"
#include "runner/options.h"
#include "runner/sight.h"

namespace playthrough {

std::vector<Ref<AudioSource>> AllAudioSources() {
  std::vector<Ref<AudioSource>> sources;
  ForEachNode([&](const Node& node) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
      if (const auto* source = dynamic_cast<const AudioSource*>(&node.ComponentAt(i))) {
        sources.emplace_back(const_cast<AudioSource*>(source));
      }
    }
  });
  return sources;
}

void Watchman::Check(Game& game) {
  if (const auto errors = TakeLoggedErrors(); !errors.empty()) {
    throw Failure("the game logged an error: " + errors.front());
  }
  if (game.store.values() != lastSave_) CheckSave(game.store.values());
  CheckSounds(game);
}

void Watchman::CheckSave(const platform::StoredValues& save) {
  if (settings::GetInt("TotalCoins") < 0) throw Failure("the wallet is negative");
  for (const auto& [key, before] : lastSave_) {
    const bool unlocks = key.find("unlock") != key.npos || key.find("Unlock") != key.npos;
    const auto now = save.find(key);  // a key that is gone is no longer unlocked either
    if (unlocks && (now == save.end() || now->second < before)) {
      throw Failure("\"" + key + "\" was locked again");
    }
  }
  lastSave_ = save;
}

void Watchman::CheckSounds(Game& game) {
  // Looking for sources takes a walk through the whole tree, so it is done at every scene change
  // and every two seconds for those that a scene makes later, such as a clinic's first sound bank.
  const bool loaded = std::exchange(loadsSeen_, game.director.loads()) != game.director.loads();
  if (loaded || ++framesSinceSearch_ >= 2 * kFramesPerSecond) {
    sources_ = AllAudioSources();
    framesSinceSearch_ = 0;
  }
  const std::string_view scene = CurrentSceneName(), here = ModeOfScene(scene);
  const AudioSource* music = nullptr;
  for (const auto& source : sources_) {
    if (!source || !source->IsPlaying()) continue;
    // The hub's screens and the shared sounds may follow any mode; a mode's own stay in it.
    if (const auto from = ModeOfClip(source->clip.Name()); !from.empty() && from != here) {
      throw Failure(fmt::format("{} sounds in {}", source->clip.Name(), scene));
    }
    if (!source->clip.IsMusic()) continue;
    if (music) {
      throw Failure(fmt::format("{} and {} play at once", music->clip.Name(), source->clip.Name()));
    }
    music = source.get();
  }
}

}  // namespace playthrough
