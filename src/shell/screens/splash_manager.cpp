/*
 * Fills in the stored defaults at start, then waits four seconds and loads the main menu scene.
 */
#include "shell/screens/splash_manager.h"

#include "shell/keys.h"
#include "shell/scene_names.h"

namespace shell {

void SplashManager::OnStart() {
  using namespace MyConstants;
  if (!MyUtils::GetBool(KEY_IS_APP_LAUNCHED_FIRST_TIME)) {
    // The first-launch mark is written last, and once it is stored a player's own sound choices
    // survive later starts.
    for (const auto key : {KEY_SOUND, SFX_KEY_SOUND, KEY_IS_APP_LAUNCHED_FIRST_TIME}) {
      MyUtils::SetBool(key, true);
    }
  }
  MyUtils::SetBool(CHAR_1_UNLOCK, true);
  StartRoutine(&SplashManager::ChangeScene);
}

Routine SplashManager::ChangeScene() {
  LogDebug("-- Loading Main Scene --");
  co_await Seconds(4);
  LoadScene(kMainMenuScene);
}

}  // namespace shell
