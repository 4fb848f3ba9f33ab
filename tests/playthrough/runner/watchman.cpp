#include "runner/watchman.h"

#include "minigames/jump/characters.h"
#include "minigames/tunnel/board_shop.h"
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
  if (game.store.values() != lastSave_) {
    LearnWhatCanBeBought();  // while the shop that has just sold something is still there
    CheckSave(game.store.values());
  }
  CheckSounds(game);
}

// The hub's coins, the hopper's coins and the runner's gems.
constexpr const char* kWallets[] = {"TotalCoins", "COINS", "ARCADE_COINS"};

// A number other than 0: only from there can a key be locked again.
bool Open(const platform::StoredValue& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole != 0;
  if (const auto* real = std::get_if<double>(&value)) return *real != 0;
  return false;
}

bool NamesAnUnlock(const std::string& key) {
  return key.find("unlock") != key.npos || key.find("Unlock") != key.npos;
}

void Watchman::CheckSave(const platform::StoredValues& save) {
  for (const char* wallet : kWallets) {
    if (settings::GetInt(wallet) < 0) throw Failure(fmt::format("\"{}\" is negative", wallet));
  }
  for (const auto& [key, before] : lastSave_) {
    if (!NamesAnUnlock(key) && !bought_.contains(key)) continue;
    if (!Open(before)) continue;
    const auto now = save.find(key);  // a key that is gone is no longer unlocked either
    if (now == save.end() || !Open(now->second)) throw Failure("\"" + key + "\" was locked again");
  }
  lastSave_ = save;
}

// The arcade games keep what was bought in their shops under the look's name.
void Watchman::LearnWhatCanBeBought() {
  ForEachNode([&](const Node& node) {
    if (const auto* look = node.Get<jump::Character_Jump>()) bought_.insert(look->characterName);
    if (const auto* board = node.Get<tunnel::Character>()) bought_.insert(board->characterName);
  });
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
