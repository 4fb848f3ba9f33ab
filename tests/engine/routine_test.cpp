/*
 * Checks how long routines and timed calls live and when they run. Worker supplies short
 * coroutines and callbacks that write to the journal or count; tests start some, act on the
 * component or its node, run frames and compare what still happened. The two kinds differ: hiding
 * the node ends a routine, while a delayed or repeating call lasts until it is cancelled or its
 * component is destroyed.
 */
#include "engine_test.h"

namespace {

class Worker : public Component {
 public:
  explicit Worker(Journal& journal) : journal_(journal) {}

  // The name is taken by value because the coroutine uses it again after its wait, when a string
  // passed by reference might be gone.
  Routine Work(std::string name) {
    journal_.Note(name + " begins");
    co_await Seconds(0.1f);
    journal_.Note(name + " ends");
  }
  Routine WorkTwice() {
    co_await Work("first");
    co_await Work("second");
    journal_.Note("both done");
  }
  Routine HideSelf() {
    co_await NextFrame();
    // Hiding ends the routine at its next wait, so the note right after this still runs and the
    // last one does not.
    node().SetActive(false);
    journal_.Note("hidden");
    co_await NextFrame();
    journal_.Note("too far");
  }
  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("slipped");
  }
  Routine WorkAfterFailing() {
    co_await Fail();
    journal_.Note("too far");
  }
  void Ring() { journal_.Note("ring"); }
  void Count() {
    // A stopAt of -1 is not reached, as count goes up from 1. Otherwise the call cancels itself
    // from inside its own run.
    if (++count == stopAt) CancelCall(&Worker::Count);
  }

  int count = 0;
  int stopAt = -1;

 private:
  Journal& journal_;
};

class Routines : public EngineTest {
 protected:
  Worker& AddWorker() {
    Worker& worker = canvas->Child("parent").Child("worker").Add<Worker>(journal);
    Settle();
    return worker;
  }
};

TEST_F(Routines, RunAtOnceUpToTheFirstWaitAndNestWithoutLosingAFrame) {
  AddWorker().StartRoutine(&Worker::WorkTwice);
  EXPECT_THAT(journal.Take(), ElementsAre("first begins"));
  // Each wait of 0.1 s takes 6 frames. The second begins in the frame that ends the first and so
  // ends on frame 12; a frame lost at the handover would make it 13.
  RunFrames(11);
  EXPECT_THAT(journal.Take(), ElementsAre("first ends", "second begins"));
  RunFrames(1);
  EXPECT_THAT(journal.Take(), ElementsAre("second ends", "both done"));
}

TEST_F(Routines, WhatEndsARoutineAndWhatEndsADelayedCall) {
  const struct {
    const char* name;
    void (*act)(Worker&);
    Lines survivors;
  } cases[] = {
      {"disabling", [](Worker& w) { w.SetEnabled(false); }, {"ring", "job ends"}},
      {"hiding", [](Worker& w) { w.node().SetActive(false); }, {"ring"}},
      {"hiding the parent for a moment",
       [](Worker& w) {
         w.node().Parent()->SetActive(false);
         w.node().Parent()->SetActive(true);
       },
       {"ring"}},
      {"stopping routines", [](Worker& w) { w.StopAllRoutines(); }, {"ring"}},
      {"cancelling calls", [](Worker& w) { w.CancelAllCalls(); }, {"job ends"}},
      {"cancelling another call",
       [](Worker& w) { w.CancelCall(&Worker::Count); },
       {"ring", "job ends"}},
      {"destroying it", [](Worker& w) { w.Destroy(); }, {}},
      {"destroying its node", [](Worker& w) { w.node().Destroy(); }, {}},
  };
  for (const auto& [name, act, survivors] : cases) {
    // Each act must have the same result on a component that has not yet had a frame.
    for (const bool justAdded : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, just added: {}", name, justAdded));
      Worker& worker = canvas->Child("parent").Child("worker").Add<Worker>(journal);
      if (!justAdded) Settle();
      worker.StartRoutine(&Worker::Work, "job");
      worker.CallAfter(0.1f, &Worker::Ring);
      journal.Take();
      act(worker);
      RunSeconds(1);
      EXPECT_EQ(journal.Take(), survivors);
    }
  }
}

TEST_F(Routines, OneThatHidesItsOwnNodeRunsOnToItsNextWaitAndNoneStartsThere) {
  Worker& worker = AddWorker();
  worker.StartRoutine(&Worker::HideSelf);
  RunFrames(1);
  // The node is hidden by now, so not even the routine's first line runs, and showing the node
  // again revives nothing.
  worker.StartRoutine(&Worker::Work, "job");
  worker.node().SetActive(true);
  RunSeconds(1);
  EXPECT_THAT(journal.Take(), ElementsAre("hidden"));
}

TEST_F(Routines, StoppingByNameStopsEveryCopyOnThatComponentAndNothingElse) {
  Worker& worker = AddWorker();
  worker.StartRoutine(&Worker::Work, "one");
  worker.StartRoutine(&Worker::Work, "two");
  worker.StartRoutine(&Worker::WorkTwice);
  AddWorker().StartRoutine(&Worker::Work, "neighbour");
  journal.Take();

  EXPECT_TRUE(worker.IsRoutineRunning(&Worker::Work));
  // The Work awaited inside WorkTwice is neither stopped by name nor counted as running, as it was
  // not started on its own.
  worker.StopRoutine(&Worker::Work);
  EXPECT_FALSE(worker.IsRoutineRunning(&Worker::Work));
  RunFrames(6);
  EXPECT_THAT(journal.Take(), ElementsAre("first ends", "second begins", "neighbour ends"));
}

TEST_F(Routines, AFailureEndsTheRoutineAndItsCallersButNoOther) {
  Worker& worker = AddWorker();
  worker.StartRoutine(&Worker::WorkAfterFailing);
  worker.StartRoutine(&Worker::Work, "job");
  RunSeconds(1);
  EXPECT_THAT(journal.Take(), ElementsAre("job begins", "job ends"));
  EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("slipped")));
}

TEST_F(Routines, RepeatingCallsKeepTheirPeriodWithoutRounding) {
  // A period need not fit the frames: at 60 a second, 0.04 s is 2.4 frames, and rounding up to 3
  // would give 1200 calls a minute instead of 1500. 0.01 s is shorter than a frame, so some frames
  // must make several calls.
  for (const auto& [period, inAMinute] : {std::pair{0.1f, 600}, {0.04f, 1500}, {0.01f, 6000}}) {
    Worker& worker = AddWorker();
    worker.CallEvery(period, period, &Worker::Count);
    RunSeconds(60);
    EXPECT_EQ(worker.count, inAMinute) << period;
  }
}

// A tool that hides itself still hands over by its delayed call, and a repetition started on a
// panel lasts as long as the panel does, whether shown or not.
TEST_F(Routines, RepeatingCallsLikeDelayedOnesOutliveHidingAndEndWithTheirComponent) {
  const struct {
    const char* name;
    void (*act)(Worker&);
    int countInASecond;
  } cases[] = {
      {"nothing", [](Worker&) {}, 10},
      {"hiding", [](Worker& w) { w.node().SetActive(false); }, 10},
      {"hiding the parent", [](Worker& w) { w.node().Parent()->SetActive(false); }, 10},
      {"disabling", [](Worker& w) { w.SetEnabled(false); }, 10},
      {"destroying it", [](Worker& w) { w.Destroy(); }, 0},
      {"destroying its node", [](Worker& w) { w.node().Destroy(); }, 0},
  };
  for (const auto& [name, act, countInASecond] : cases) {
    SCOPED_TRACE(name);
    Worker& worker = AddWorker();
    worker.CallEvery(0.1f, 0.1f, &Worker::Count);
    act(worker);
    const Ref<Worker> kept = worker;
    RunSeconds(1);
    // A destroyed worker leaves kept empty, which counts as 0 instead of being read.
    EXPECT_EQ(kept ? kept->count : 0, countInASecond);
  }
}

TEST_F(Routines, ARepeatingCallCanCancelItselfInTheMiddleOfAFrame) {
  Worker& worker = AddWorker();
  worker.stopAt = 2;
  // Many calls fall due within one frame at this period, so a count of 2 shows that the rest are
  // dropped once the call cancels itself.
  worker.CallEvery(0, 0.001f, &Worker::Count);
  RunSeconds(1);
  EXPECT_EQ(worker.count, 2);
  EXPECT_FALSE(worker.IsCallPending(&Worker::Count));
}

}  // namespace
