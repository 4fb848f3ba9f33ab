/*
 * Plays the check-up scene by its tools' numbers, with the grabbing and carrying of ChairTest.
 * Each test enters at the tool it needs, puts it on its target and lets game time run, then reads
 * the turn, the faces or the coins. The turn is the manager's own count, so it shows whether a
 * tool's work was accepted.
 */
#include "dentist/chair_test.h"
#include "dentist/check_up/displays.h"
#include "dentist/check_up/tools.h"
#include "shell/popups/exit.h"
#include "shell/wallet.h"

namespace dentist {
namespace {

class CheckUp : public ChairTest {
 protected:
  // Loads the scene afresh at each call, so a loop can make many visits. It skips ahead only after
  // the opening seconds have run.
  void EnterAtTool(int number) {
    LoadScene(kCheckUpScene);
    RunSeconds(3.2f);
    while (ToolInTurn() < number) Find<GameplayCommonManager>()->NextTool();
  }
  static int ToolInTurn() { return Find<GameplayCommonManager>()->processedTool; }
  static bool Shows(std::string_view name) { return Named(name).IsActive(); }
  // Folded into -180 to 180, so that a head at 350 degrees reads as -10.
  static float HeadAngle() { return std::remainder(Named("Neck").LocalRotation().z, 360.f); }
};

TEST_F(CheckUp, OnlyTheToolInTurnMovesAndTheHeadHoldsStillForIt) {
  EnterAtTool(1);
  Apply(Named("Pump"), Named("StethoToolCollider"));
  EXPECT_FALSE(Shows("Gauge"));

  const Vec3 slot = Named("OxygenMask").LocalPosition();
  Grab("OxygenMask");
  // This is another tool's target, so the mask does no work here; it only keeps the head still
  // while it is held.
  Touch("OxygenMask", Named("HeartToolCollider"));
  RunSeconds(0.6f);
  EXPECT_NEAR(HeadAngle(), 0, 0.01f);
  Release();
  RunSeconds(1);
  EXPECT_EQ(Named("OxygenMask").LocalPosition(), slot);
  EXPECT_TRUE(IsPulsing("OxygenMask"));
  EXPECT_NEAR(HeadAngle(), 10, 0.5f);
}

TEST_F(CheckUp, EachTimedToolPassesTheTurnWhenItsWorkIsDone) {
  struct Case {
    const char* tool;
    CheckUpTool::Job job;
    float seconds;
  };
  EnterAtTool(1);
  for (const auto& [tool, job, seconds] : {Case{"OxygenMask", OxygenMaskTool::kJob, 6.46f},
                                           Case{"Thermometer", TemperatureTool::kJob, 9.46f},
                                           Case{"HeartPad", HeartTool::kJob, 6.2f}}) {
    SCOPED_TRACE(tool);
    Apply(Named(tool), Named(job.targetTag));
    // Read 0.15 s before and after the expected moment, for the mask at 6.31 s and 6.61 s. The
    // cases must keep the order of the turns, since each starts where the last one ended.
    RunSeconds(seconds - 0.15f);
    EXPECT_EQ(ToolInTurn(), job.number);
    RunSeconds(0.3f);
    EXPECT_EQ(ToolInTurn(), job.number + 1);
  }
}

TEST_F(CheckUp, AReadingOfAHundredOrMoreHurtsForFourSeconds) {
  std::set<int> readings;
  // Many visits, so that each of the six readings has a chance to turn up; the set sorts them and
  // drops repeats for the exact match at the end.
  for (int visit = 0; visit < 30; ++visit) {
    EnterAtTool(2);
    Apply(Named("Thermometer"), Named(TemperatureTool::kJob.targetTag));
    RunSeconds(5.6f);
    const int reading = std::stoi(Find<MachineOfThermometer>()->txtValue->text);
    readings.insert(reading);
    EXPECT_EQ(Shows("PainFace"), reading >= 100) << reading;
    RunSeconds(3.9f);
    EXPECT_TRUE(Shows("HappyFace"));
  }
  EXPECT_THAT(readings, testing::ElementsAre(98, 99, 100, 101, 102, 103));
}

TEST_F(CheckUp, TheEleventhSqueezeEndsTheLevel) {
  EnterAtTool(4);
  // A tap before the pump is on its target must not count, or the ten squeezes below would make
  // eleven.
  Tap(Named("Pump"));
  RunSeconds(0.5f);
  Apply(Named("Pump"), Named(StethoTool::kJob.targetTag));
  for (int squeeze = 0; squeeze < 10; ++squeeze) Tap(Named("Pump"));
  RunSeconds(5);
  EXPECT_EQ(ToolInTurn(), 4);

  // One would do; the other two must neither move the turn past 5 nor bring a second reward.
  for (int squeeze = 0; squeeze < 3; ++squeeze) Tap(Named("Pump"));
  EXPECT_FALSE(IsPulsing("AllDone"));
  ASSERT_TRUE(RunUntil([] { return ToolInTurn() == 5; }, 3.5f));
  EXPECT_TRUE(IsPulsing("AllDone"));
  EXPECT_FALSE(IsPulsing("Pump"));
  // The needle rests at -290 degrees, which is the same as 70, so the sum folds to 0.
  EXPECT_NEAR(std::remainder(Named("Needle").LocalRotation().z + 290, 360.f), 0, 0.01f);
  EXPECT_TRUE(shell::Exit::stopAtLoading);
  // The turn passes first and the coins follow within 1.1 s.
  EXPECT_EQ(shell::wallet::Coins(), 0);
  RunSeconds(1.1f);
  EXPECT_EQ(shell::wallet::Coins(), 100);
}

}  // namespace
}  // namespace dentist
