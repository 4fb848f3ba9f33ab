/*
 * Checks when an audio source counts as playing and what the test speaker hears from it. A source
 * has one main clip, started by Play, and one-shots that sound over it; IsPlaying covers both.
 * Lengths are counted in frames of real time: ding takes 30, gong 120, and the looping hum does
 * not end. Some tests run without a speaker too, where nothing is heard but the timing must stay
 * the same.
 */
#include "engine_test.h"

namespace {

class Audio : public EngineTest {
 protected:
  AudioSource& AddSource(const char* clip) {
    AudioSource& source = canvas->Child("source").Add<AudioSource>(Clip(clip));
    Settle();
    return source;
  }
  // A result of -1 means the source was still playing when FramesUntil gave up.
  int FramesOf(const AudioSource& source) {
    return FramesUntil([&] { return !source.IsPlaying(); });
  }
};

TEST_F(Audio, AClipPlaysForItsLengthInRealTimeWithOrWithoutADevice) {
  for (const bool device : {true, false}) {
    GameConfig config = Config();
    if (!device) config.speaker = nullptr;
    Reset(config);
    // With game time stopped a clip still has to end, so its length cannot be measured in scaled
    // time.
    SetTimeScale(0);
    for (const auto& [clip, frames] : {std::pair{"ding", 30}, {"gong", 120}, {"hum", -1}}) {
      AudioSource& source = AddSource(clip);
      source.Play();
      EXPECT_EQ(FramesOf(source), frames) << clip;
    }
  }
}

TEST_F(Audio, PlayRestartsAndOneShotsOverlap) {
  AudioSource& source = AddSource("ding");
  source.Play();
  RunFrames(20);
  source.Play();
  EXPECT_THAT(speaker.Heard(), ElementsAre("ding"));
  EXPECT_EQ(FramesOf(source), 30);

  source.Play();
  source.PlayOneShot("gong");
  source.PlayOneShot("gong");
  EXPECT_THAT(speaker.Heard(), ElementsAre("ding", "gong", "gong"));
  // The source plays until its longest sound ends, here a gong of 120 frames, not the ding's 30.
  EXPECT_EQ(FramesOf(source), 120);
}

TEST_F(Audio, APausedClipGoesOnFromWhereItWas) {
  AudioSource& source = AddSource("ding");
  source.Play();
  RunFrames(10);
  source.Pause();
  RunSeconds(1);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_THAT(speaker.Heard(), IsEmpty());
  source.Play();
  EXPECT_THAT(speaker.Heard(), ElementsAre("ding"));
  // Ten of the 30 frames were played before the pause, and the second spent paused does not count.
  EXPECT_EQ(FramesOf(source), 20);
}

TEST_F(Audio, PausingOrStoppingCutsOneShotsAndALaterOneShotSounds) {
  const std::pair<const char*, void (*)(AudioSource&)> cases[] = {
      {"pause", [](AudioSource& s) { s.Pause(); }}, {"stop", [](AudioSource& s) { s.Stop(); }}};
  for (const bool device : {true, false}) {
    for (const auto& [name, silence] : cases) {
      SCOPED_TRACE(fmt::format("{}, with a device: {}", name, device));
      GameConfig config = Config();
      if (!device) config.speaker = nullptr;
      Reset(config);
      AudioSource& source = AddSource("hum");
      source.Play();
      source.PlayOneShot("gong");
      RunFrames(10);
      silence(source);
      EXPECT_FALSE(source.IsPlaying());
      EXPECT_THAT(speaker.Heard(), IsEmpty());

      source.PlayOneShot("ding");
      EXPECT_THAT(speaker.Heard(), device ? Lines{"ding"} : Lines{});
      // Thirty frames, not -1: the silenced hum does not come back with the one-shot.
      EXPECT_EQ(FramesOf(source), 30);
      // Music goes on from its pause; the cut one-shot does not come back.
      source.Play();
      RunFrames(1);
      EXPECT_TRUE(source.IsPlaying());
      if (device) {
        EXPECT_THAT(speaker.Heard(), testing::Contains("hum"));
        EXPECT_THAT(speaker.Heard(), testing::Not(testing::Contains("gong")));
      }
    }
  }
}

TEST_F(Audio, EveryWayOfSilencingReachesLoopsAndOneShots) {
  const std::pair<const char*, void (*)(AudioSource&)> cases[] = {
      {"stop", [](AudioSource& s) { s.Stop(); }},
      {"mute", [](AudioSource& s) { s.SetMuted(true); }},
      {"hide", [](AudioSource& s) { s.node().SetActive(false); }},
      {"destroy", [](AudioSource& s) { s.node().Destroy(); }},
      {"listener", [](AudioSource&) { SetListenerVolume(0); }}};
  for (const auto& [name, silence] : cases) {
    for (const bool justAdded : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, just added: {}", name, justAdded));
      // The listener volume is shared, and the listener case leaves it at 0.
      SetListenerVolume(1);
      AudioSource& source = canvas->Child("source").Add<AudioSource>(Clip("hum"));
      if (!justAdded) Settle();
      source.Play();
      source.PlayOneShot("gong");
      EXPECT_THAT(speaker.Heard(), ElementsAre("hum", "gong"));
      silence(source);
      RunFrames(1);
      EXPECT_THAT(speaker.Heard(), IsEmpty());
      Reset();
      ASSERT_THAT(speaker.voices, IsEmpty());
    }
  }
}

TEST_F(Audio, AHiddenSourceIgnoresPlayAndOnShowingPlaysOnlyIfItShould) {
  for (const bool playOnEnable : {false, true}) {
    AudioSource& source = canvas->Child("source").Hidden().Add<AudioSource>(Clip("hum"));
    source.playOnEnable = playOnEnable;
    source.Play();
    source.PlayOneShot("ding");
    EXPECT_THAT(speaker.Heard(), IsEmpty());
    source.node().SetActive(true);
    // The Play call made while hidden is not remembered; playOnEnable alone decides.
    EXPECT_EQ(source.IsPlaying(), playOnEnable);
  }
}

}  // namespace
