#pragma once

#include <fstream>
#include <map>
#include <ranges>

#include "fake_speaker.h"
#include "support/game_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Lines = std::vector<std::string>;

// What has happened, in order.
class Journal {
 public:
  void Note(std::string line) { lines_.push_back(std::move(line)); }
  Action Noting(std::string line) {
    return [this, line] { Note(line); };
  }
  // Everything since the last call.
  Lines Take() { return std::exchange(lines_, {}); }

 private:
  Lines lines_;
};

// A component whose callbacks a test fills in:  Probe& probe = node.Add<Probe>();
//                                               probe.on["update"] = [] { ... };
class Probe : public Component {
 public:
  // Notes "<node's name> <callback>" for each of these callbacks.
  Probe& Reports(Journal& journal, const Lines& callbacks) {
    for (const std::string& name : callbacks) on[name] = journal.Noting(node().name + " " + name);
    return *this;
  }

  Routine After(Wait wait, Action action) {
    co_await wait;
    action();
  }

  std::map<std::string, Action> on;
  Ref<Node> touched;

 private:
  void OnCreate() override { Run("create"); }
  void OnEnable() override { Run("enable"); }
  void OnStart() override { Run("start"); }
  void OnPhysicsStep() override { Run("physics"); }
  void OnUpdate() override { Run("update"); }
  void OnLateUpdate() override { Run("late"); }
  void OnDisable() override { Run("disable"); }
  void OnDestroy() override { Run("destroy"); }
  void OnTriggerBegin(Node& other) override { Touch("begin", other); }
  void OnTriggerStay(Node& other) override { Touch("stay", other); }
  void OnTriggerEnd(Node& other) override { Touch("end", other); }
  void OnFocus(bool focused) override { Run(focused ? "focus" : "blur"); }
  void OnQuit() override { Run("quit"); }

  void Touch(const std::string& callback, Node& other) {
    touched = other;
    Run(callback);
  }
  void Run(const std::string& callback) {
    if (on.contains(callback)) on[callback]();
  }
};

// The debug lines written while `work` runs.
inline Lines DebugLinesOf(const std::function<void()>& work) {
  SetVerboseLog(true);
  testing::internal::CaptureStderr();
  work();
  const std::string written = testing::internal::GetCapturedStderr();
  SetVerboseLog(false);
  Lines lines;
  for (const auto line : std::views::split(written, '\n')) {
    if (!line.empty()) lines.emplace_back(line.begin(), line.end());
  }
  return lines;
}

MATCHER_P(IsNear, expected, "") {
  *result_listener << fmt::format("which is ({}, {})", arg.x, arg.y);
  return glm::distance(Vec2(arg.x, arg.y), expected) < 0.01f;
}
inline auto IsAt(float x, float y) { return IsNear(Vec2(x, y)); }

// Comes before GameTest among the bases, so that these outlive the game.
struct Witnesses {
  Journal journal;
  FakeSpeaker speaker;
};

// A game with a few made-up assets and an empty canvas, whose units are screen pixels.
class EngineTest : protected Witnesses, public GameTest {
 protected:
  EngineTest() {
    std::ofstream(assets_ / "pictures.txt") << "square 100 100 0.5 0.5\nflag 200 50 0 1\n";
    std::ofstream(assets_ / "sounds.txt") << "ding 0.5 effect\ngong 2 effect\nhum 1 loop\n";
    Reset();
  }

  GameConfig Config() { return {.assetFolder = assets_, .speaker = &speaker}; }

  // Starts afresh, as each row of a table should.
  void Reset() { Reset(Config()); }
  void Reset(GameConfig config) {
    Restart(std::move(config));
    journal.Take();
    canvas = BuildCanvas([](Node&) {});
  }

  // Creates and starts what the test has added, with no time passing.
  void Settle() {
    Build([](Scene&) {});
  }

  Probe& AddProbe(std::string name = "probe") {
    Probe& probe = canvas->Child(std::move(name)).Add<Probe>();
    Settle();
    return probe;
  }

  // How many frames it takes to come true; -1 if it does not in ten seconds.
  int FramesUntil(const std::function<bool()>& done) {
    const auto first = FrameCount();
    return RunUntil(done, 10) ? static_cast<int>(FrameCount() - first) : -1;
  }

  // Runs up to and including the next `count` physics steps.
  void RunSteps(int count = 1) {
    int steps = 0;
    Probe& clock = AddProbe("clock");
    clock.on["physics"] = [&] { ++steps; };
    EXPECT_TRUE(RunUntil([&] { return steps == count; }));
    clock.node().DestroyAtOnce();
  }

  // The screen pixel of a point of the canvas.
  static Vec2 Pixel(float x, float y) { return Vec2(x, y) + kScreenSize / 2.f; }

  Ref<Node> canvas;

 private:
  std::filesystem::path assets_ = TemporaryFolder();
};
