#include "shell/scenes/fixtures.h"
#include "shell/singleton.h"
#include "shell/sound/sound_controller.h"
#include "shell_test.h"

namespace shell {
namespace {

class SoundTest : public ShellTest {
 protected:
  SoundTest() {
    SetSwitches(true, true);
    Build(AddHubSound);
  }
  static SoundController& Sound() { return *SoundController::_sc; }
};

TEST_F(SoundTest, EachSoundObeysItsOwnSwitch) {
  for (const bool music : {false, true}) {
    for (const bool effects : {false, true}) {
      SetSwitches(music, effects);
      Sound().node().SetActive(false);
      Sound().node().SetActive(true);
      Sound().PlayTempSound();
      Sound().particlesEffect();
      Sound().ClickBP();
      EXPECT_EQ(Sound()._bgMusic->IsPlaying(), music);
      EXPECT_EQ(Sound()._tempSound->IsPlaying(), music);
      EXPECT_EQ(Sound()._particlesEffect->IsPlaying(), effects);
      EXPECT_TRUE(Sound().bpClick->IsPlaying());
    }
  }
}

TEST_F(SoundTest, ASceneLoadEndsLoopingEffectsButNotTheMusic) {
  Sound().PlayLaserSound();
  Sound().PlayGoodJobSound();
  ASSERT_TRUE(Sound()._laser->IsPlaying());
  Open("Empty");
  EXPECT_FALSE(Sound()._laser->IsPlaying());
  EXPECT_TRUE(Sound()._goodJob->IsPlaying());
  EXPECT_TRUE(Sound()._bgMusic->IsPlaying());
}

TEST_F(SoundTest, TheFirstControllerStaysAndNotesTheQuit) {
  const SoundController* first = &Sound();
  Ref<Node> copy;
  Build([&](Scene& scene) { copy = scene.Child("Copy").Add<SoundController>().node(); });
  Open("Empty");
  EXPECT_FALSE(copy);
  EXPECT_EQ(&Sound(), first);
  Quit();
  RunFrames(1);
  EXPECT_EQ(MyUtils::GetString("ownads"), "quit");
}

struct ClinicSound : SoundBank {
  static inline Ref<ClinicSound> instance;
  void OnCreate() override { KeepFirst(*this, instance); }
};

TEST_F(SoundTest, TheHubsScreensTakeTheSoundBackFromAClinic) {
  Build([](Scene& scene) { scene.Child("ClinicSound").Add<ClinicSound>(); });
  for (const char* screen : {"MainMenu", "ModeSelection"}) {
    Sound().UseBgMusic("heart/music");
    ClinicSound::instance->TakeOver();
    EXPECT_FALSE(Sound()._bgMusic->IsPlaying());
    Open(screen);
    EXPECT_FALSE(ClinicSound::instance->node().IsActive());
    EXPECT_TRUE(Sound()._bgMusic->IsPlaying());
    EXPECT_EQ(Sound()._bgMusic->clip.Name(), "shell/hub_music");
  }
}

}  // namespace
}  // namespace shell
