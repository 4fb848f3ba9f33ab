/*
 * Puts the jump game's managers into a scene, each on its own named child node, and makes the
 * counter and price tag for the game's coins. AddManagers first adds a manager and then fills in
 * its public fields, such as audio sources, sounds and the list of hoppers. It hands back the
 * arcade gem wallet, not CoinManager_Jump.
 */
#include "minigames/jump/scenes/managers.h"

#include "kit/kit.h"
#include "minigames/arcade/coin_manager.h"
#include "minigames/arcade/sound_manager.h"
#include "minigames/jump/characters.h"
#include "minigames/jump/daily_reward.h"
#include "minigames/jump/scenes/models.h"
#include "minigames/jump/score_manager.h"
#include "minigames/jump/share.h"
#include "minigames/jump/sound_manager_jump.h"
#include "shell/sound/sound_bank.h"

namespace jump {
namespace {

// Takes the hub's music off while the game is on show; the game plays its own.
class HubMusicOff final : public shell::SoundBank {
  void OnStart() override { TakeOver(); }
};

}  // namespace

arcade::CoinManager& AddManagers(Scene& scene) {
  scene.Child("HubMusicOff").Add<HubMusicOff>();
  scene.Child("ScoreManager_Jump").Add<ScoreManager_Jump>();
  scene.Child("CoinManager_Jump").Add<CoinManager_Jump>();
  scene.Child("DailyRewardController_Jump").Add<DailyRewardController_Jump>();
  scene.Child("ScreenshotSharer").Add<ScreenshotSharer>();

  Node& sounds = scene.Child("SoundManager_Jump");
  auto& jumpSounds = sounds.Add<SoundManager_Jump>();
  // The reference to the manager is used again after more components join the same node, so adding
  // one must not move those already there.
  jumpSounds.bgmSource = sounds.Add<AudioSource>();
  jumpSounds.sfxSource = sounds.Add<AudioSource>();
  // Turns a bare name into a clip path: "hop" gives "minigames/jump/hop".
  const auto sound = [](const char* name) {
    return Sound{Clip(std::string("minigames/jump/") + name)};
  };
  jumpSounds.background = sound("music");
  jumpSounds.hitItem = sound("coin");
  jumpSounds.jump = sound("hop");
  jumpSounds.gameOver = sound("end");
  jumpSounds.tick = sound("tick");
  jumpSounds.unlock = sound("unlock");

  auto& characters = scene.Child("CharacterManager_Jump").Add<CharacterManager_Jump>();
  for (int i = 0; i < models::kHopperCount; ++i) {
    const models::HopperLook& look = models::kHoppers[i];
    // Entry i draws hopper i, so the list keeps the order of kHoppers. Each lambda copies i, as
    // the loop's variable is gone when it runs later, and no mesh is built here.
    characters.characters.push_back(
        {look.name, look.price, look.isFree, [i] { return models::Hopper(i); },
         [i] { return models::ShopHopper(i); }, [i] { return models::LockedHopper(i); }});
  }

  auto& gems = scene.Child("Arcade.CoinManager").Add<arcade::CoinManager>();
  Node& arcadeSounds = scene.Child("Arcade.SoundManager");
  auto& gift = arcadeSounds.Add<arcade::SoundManager>();
  gift.source = arcadeSounds.Add<AudioSource>();
  gift.tick = sound("tick");
  gift.rewarded = sound("rewarded");
  return gems;
}

Node& CoinPill(Node& parent, int coins) {
  Node& counter = parent.Sprite("CoinCounter", "minigames/jump/coin_counter");
  // The figures go in before any other child, which keeps them child 0.
  kit::Figures(counter, std::to_string(coins), 42).At(28, 0);
  return counter;
}

Node& CoinPrice(Node& parent, int price) {
  Node& tag = parent.Sprite("PriceTag", "minigames/jump/price_tag");
  kit::Figures(tag, std::to_string(price), 40).At(26, 0);
  return tag;
}

}  // namespace jump
