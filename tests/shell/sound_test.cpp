/*
 * Checks which sounds play under which stored switches, what a change of scene stops, and who owns
 * the music when a clinic has its own sound bank. The fixture switches everything on and then
 * builds the hub's controller, which later scenes find again through its static reference. The
 * last test covers the switches of single modes, which read one stored key in opposite senses.
 */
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
      // The music already plays from the set-up, so the node is put to sleep and woken to make it
      // follow the new switches.
      Sound().node().SetActive(false);
      Sound().node().SetActive(true);
      Sound().PlayTempSound();
      Sound().particlesEffect();
      Sound().ClickBP();
      EXPECT_EQ(Sound()._bgMusic->IsPlaying(), music);
      // This sound goes with the music switch, the particles with the effects switch, and the
      // click plays whatever the switches say.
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
  // The laser loops and would go on for ever in the next scene, while the praise may finish and
  // the music carries on.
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
  // The second controller must not have taken over the static reference.
  EXPECT_EQ(&Sound(), first);
  Quit();
  RunFrames(1);
  EXPECT_EQ(MyUtils::GetString("ownads"), "quit");
}

// Stands for a clinic's sound bank, with a static instance of its own beside the hub's.
struct ClinicSound : SoundBank {
  static inline Ref<ClinicSound> instance;
  void OnCreate() override { KeepFirst(*this, instance); }
};

TEST_F(SoundTest, TheHubsScreensTakeTheSoundBackFromAClinic) {
  Build([](Scene& scene) { scene.Child("ClinicSound").Add<ClinicSound>(); });
  for (const char* screen : {"MainMenu", "ModeSelection"}) {
    // A different clip is put in first, so that the last check proves that the hub's own music is
    // restored and not merely resumed.
    Sound().UseBgMusic("heart/music");
    // In the second round the clinic's node was left inactive by the first, so taking over has to
    // work from there too.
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

namespace shell {
namespace {

TEST_F(SoundTest, AModesSwitchReadsItsOwnKeyInItsOwnSense) {
  struct Case {
    SoundSwitch sound;
    std::optional<int> stored;
    bool on;
  };
  // Both switches share one key: a stored 1 means off for footMusic and on for lineSound. With
  // nothing stored, both are on.
  const SoundSwitch footMusic{.key = "Sound", .oneMeansOn = false, .onWhenMissing = true};
  const SoundSwitch lineSound{.key = "Sound", .oneMeansOn = true, .onWhenMissing = true};
  // Has no key, so a stored 0 cannot switch it off.
  const SoundSwitch always{};
  for (const Case& c :
       {Case{footMusic, {}, true}, Case{footMusic, 1, false}, Case{footMusic, 0, true},
        Case{lineSound, 1, true}, Case{lineSound, 0, false}, Case{lineSound, {}, true},
        Case{always, 0, true}}) {
    // Clears what the case before stored, or a case without a value would read it.
    settings::Remove("Sound");
    if (c.stored) settings::SetInt("Sound", *c.stored);
    EXPECT_EQ(c.sound.IsOn(), c.on) << c.sound.oneMeansOn << " " << c.stored.value_or(-1);
  }
  footMusic.Set(true);
  // On is written as 0 in this switch's sense, which lineSound then reads as off.
  EXPECT_EQ(settings::GetInt("Sound", -1), 0);
  EXPECT_FALSE(lineSound.IsOn());
}

}  // namespace
}  // namespace shell
