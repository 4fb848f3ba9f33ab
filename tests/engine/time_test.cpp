/*
 * Runs a game in frames of 1/60 s and checks what its clocks, waits and phases do in them. The
 * clocks move as frames are run, not with the machine's time, so the expected counts are exact.
 * Notes in the journal show the order of events, while counters and FramesUntil show how long
 * something took. Random draws are tested here as well, for their range and their dependence on
 * the seed.
 */
#include "engine_test.h"

namespace {

using Time = EngineTest;

TEST_F(Time, AFrameRunsItsPhasesInOrder) {
  RunFrames(1);  // so that the next frame has a physics step
  Node& node = canvas->Sprite("it", "square");
  node.Pointer().onDown.Add(journal.Noting("input"));
  Probe& probe = node.Add<Probe>();
  probe.Reports(journal, {"start", "physics", "update", "late", "destroy"});
  probe.StartRoutine(&Probe::After, NextFrame(), journal.Noting("routine"));
  probe.CallAfter(0, journal.Noting("call"));
  ScaleTo(node, Uniform(2), {.onUpdate = journal.Noting("tween")});
  // Destroying the node before the frame still lets it go through every phase; its end comes last.
  node.Destroy();

  // Press runs the frame as well, which is why no RunFrames follows.
  Press(Pixel(0, 0));
  EXPECT_THAT(journal.Take(), ElementsAre("input", "it start", "it physics", "it update", "tween",
                                          "call", "routine", "it late", "it destroy"));
}

TEST_F(Time, WaitsAndDelayedCallsTakeWholeFramesHoweverOldTheGameIs) {
  // Waits round up to whole frames: 0.02 s is 1.2 frames, so 2. 0.1f is slightly more than 0.1 yet
  // must take 6 and not 7, and zero still takes one.
  const std::pair<float, int> cases[] = {{0, 1},     {0.001f, 1}, {0.02f, 2}, {0.05f, 3}, {0.1f, 6},
                                         {0.13f, 8}, {0.3f, 18},  {0.7f, 42}, {8.1f, 486}};
  Probe& probe = AddProbe();
  for (const double age : {0.0, 86400.0}) {
    // Adds a day to the clock. A float of that size moves in steps of 1/128 s, about half a frame,
    // too coarse for these counts.
    game->clocks.scaled += age;
    for (const auto& [seconds, frames] : cases) {
      SCOPED_TRACE(fmt::format("{} s at {} s", seconds, age));
      bool resumed = false, called = false;
      probe.StartRoutine(&Probe::After, Seconds(seconds), [&] { resumed = true; });
      EXPECT_EQ(FramesUntil([&] { return resumed; }), frames);
      probe.CallAfter(seconds, [&] { called = true; });
      EXPECT_EQ(FramesUntil([&] { return called; }), frames);
    }
  }
}

TEST_F(Time, TheTimeScaleGovernsPhysicsAndTheScaledClockAlone) {
  // Physics takes 50 steps per scaled second, whereas updates follow the frames.
  for (const auto& [scale, steps] : {std::pair{1.f, 50}, {0.5f, 25}, {3.f, 150}, {0.f, 0}}) {
    SCOPED_TRACE(scale);
    Reset();
    int stepped = 0, updated = 0;
    AddProbe().on = {{"physics", [&] { ++stepped; }}, {"update", [&] { ++updated; }}};
    const CalendarTime before = CalendarNow();
    SetTimeScale(scale);
    RunFrames(60);
    EXPECT_EQ(stepped, steps);
    EXPECT_EQ(updated, 60);
    EXPECT_FLOAT_EQ(Now(), scale);
    EXPECT_FLOAT_EQ(Now(Clock::Real), 1);
    EXPECT_NEAR(std::chrono::duration<double>(CalendarNow() - before).count(), 1, 1e-6);
  }
}

TEST_F(Time, WhileTimeStandsStillOnlyRealAndNextFrameWaitsEnd) {
  Probe& probe = AddProbe();
  SetTimeScale(0);
  probe.StartRoutine(&Probe::After, Seconds(0.1f), journal.Noting("scaled"));
  probe.StartRoutine(&Probe::After, RealSeconds(0.1f), journal.Noting("real"));
  probe.StartRoutine(&Probe::After, NextFrame(), journal.Noting("frame"));
  probe.CallAfter(0.1f, journal.Noting("call"));
  RunSeconds(1);
  EXPECT_THAT(journal.Take(), ElementsAre("frame", "real"));
  SetTimeScale(1);
  // Six frames are 0.1 s: the second spent at scale 0 counted for nothing.
  RunFrames(6);
  EXPECT_THAT(journal.Take(), ElementsAre("call", "scaled"));
}

TEST_F(Time, TheSeedDecidesTheDrawsAndTheHighEndIsNeverDrawn) {
  const auto draws = [this](std::uint64_t seed) {
    GameConfig config = Config();
    config.seed = seed;
    Reset(config);
    std::vector<int> numbers(100);
    for (int& number : numbers) number = RandomInt(-1, 2);
    return numbers;
  };
  EXPECT_EQ(draws(7), draws(7));
  EXPECT_NE(draws(7), draws(8));
  EXPECT_THAT(draws(7), testing::IsSupersetOf({-1, 0, 1}));
  EXPECT_THAT(draws(7), testing::Each(testing::AnyOf(-1, 0, 1)));
  EXPECT_EQ(RandomInt(4, 4), 4);
}

TEST(Dice, RealsReachTheHighEndOnlyWhenItIsIncluded) {
  // Each end is one of 2^24 values, so 2^27 draws all but surely meet it.
  for (const bool including : {false, true}) {
    Dice dice(3);
    float lowest = 1, highest = 0;
    // Stops at the first 1, on average after 2^24 draws, which leaves enough of them for a value
    // below 1e-6.
    for (int draw = 0; draw < (1 << 27) && highest < 1; ++draw) {
      const float value = including ? dice.FloatIncluding(0, 1) : dice.Float(0, 1);
      lowest = std::min(lowest, value);
      highest = std::max(highest, value);
    }
    EXPECT_LT(lowest, 1e-6f) << including;
    EXPECT_EQ(highest == 1, including);
    EXPECT_GT(highest, 0.9999f);
  }
}

}  // namespace
