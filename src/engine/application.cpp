/*
 * Lets game code reach the running game's settings, modal node and dice through plain functions.
 * They keep no state of their own: each looks up Game::Current() when it is called.
 */
#include "engine/application.h"

#include "engine/game.h"

namespace engine {

void Quit() { Game::Current().RequestQuit(); }

void OpenUrl(const std::string& url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) return;
  // The hook may be unset, and then the call does nothing.
  if (const auto& open = Game::Current().config().openUrl) open(url);
}

void KeepScreenAwake(bool awake) {
  if (const auto& keep = Game::Current().config().keepScreenAwake) keep(awake);
}

void Vibrate() {
  if (const auto& buzz = Game::Current().config().vibrate) buzz();
}

const std::filesystem::path& DataFolder() { return Game::Current().config().dataFolder; }

void SuspendGame(Node& modal) { Game::Current().SetModal(modal); }
void ResumeGame() { Game::Current().SetModal(nullptr); }
bool IsGameSuspended() { return Game::Current().modal() != nullptr; }

int RandomInt(int low, int high) { return Game::Current().dice.Int(low, high); }
float RandomFloat(float low, float high) { return Game::Current().dice.Float(low, high); }

}  // namespace engine
