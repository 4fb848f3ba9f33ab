/*
 * Plays at random by sending input straight to the game's router, without the Hand and its goals.
 * DoSomething rolls one action after another, and their frames all pass through Frames, which
 * spends the shared tally and notes the mode on screen. Aims are drawn from the live nodes, with a
 * leaning to those tried least, so the play spreads through the scenes.
 */
#include "runner/monkey.h"

#include "runner/modes.h"
#include "runner/sight.h"

namespace playthrough {
namespace {

// Pure chance would hardly ever get past a first tool, so half of its aims are at real things.
class Monkey {
 public:
  Monkey(Stage& stage, std::uint64_t seed, MonkeyTally& tally)
      : stage_(stage), input_(stage.game().input), dice_(seed), tally_(tally) {}

  bool Playing() const { return tally_.framesLeft > 0 && !stage_.game().HasQuit(); }

  void DoSomething() {
    // The dice leave out the upper bound, so the roll is 0 to 99: 40 in 100 are taps, 48 drags, 2
    // the back key, 4 a letter, 2 a loss of focus and 4 a long idle.
    const int choice = dice_.Int(0, 100);
    if (choice < 40) {
      Tap();
    } else if (choice < 88) {
      Drag();
    } else if (choice < 94) {
      input_.PressKey(choice < 90 ? Key::Back : Key{static_cast<char>(dice_.Int('a', 'z' + 1))});
    } else if (choice < 96) {
      stage_.game().SetFocus(false);
      Idle(20);
      stage_.game().SetFocus(true);
    } else {
      Idle(240);
    }
    Idle(20);
  }

 private:
  void Frames(int count) {
    // Playing is asked before each frame, so an action stops passing time once the game has quit,
    // and framesLeft never drops below zero here.
    for (; count > 0 && Playing(); --count, --tally_.framesLeft) {
      stage_.Frame();
      NoteTheMode();
    }
  }
  void NoteTheMode() {
    const std::string_view mode = ModeOfScene(CurrentSceneName());
    if (mode.empty()) return;
    const auto folders = ModeFolders();
    // The bit is the folder's place in ModeFolders: "dentist" is third, at index 2, and sets 4.
    tally_.modesReached |= 1u << (std::ranges::find(folders, mode) - folders.begin());
  }
  void Idle(int mostFrames) { Frames(dice_.Int(1, mostFrames + 1)); }
  Vec2 Anywhere() { return Vec2{dice_.Float(0, 1), dice_.Float(0, 1)} * kScreenSize; }

  template <class T>
  const Node* AnyWith(bool mustBeReachable) {
    const auto nodes = ActiveNodesWhere([&](const Node& node) {
      const T* component = node.Get<T>();
      // Callers that ask for reachable nodes take the point out of ReachFor unchecked, and must do
      // so before another frame passes.
      return component && component->IsLive() && (!mustBeReachable || ReachFor(&node).point);
    });
    return Untried(nodes);
  }

  // What it has had its hands on least draws it most, or it would seldom get past the menus.
  const Node* Untried(const std::vector<const Node*>& nodes) {
    std::vector<float> weights;
    float total = 0;
    // A node never tried weighs 1 and one tried three times 1/4. Out of a total of 1.25 the new
    // one is drawn four times in five. Nodes of the same name in a scene share their count.
    for (const Node* node : nodes) total += weights.emplace_back(1.f / (1 + tries_[NameOf(*node)]));
    float roll = dice_.Float(0, total);
    for (int i = 0; i < std::ssize(nodes); ++i) {
      // The last node is taken even if rounding leaves a little of the roll over.
      if ((roll -= weights[i]) < 0 || i + 1 == std::ssize(nodes)) {
        ++tries_[NameOf(*nodes[i])];
        return nodes[i];
      }
    }
    return nullptr;
  }
  static std::string NameOf(const Node& node) {
    return fmt::format("{}/{}", CurrentSceneName(), node.name);
  }

  void Tap() {
    // Buttons mostly lead away, so they are aimed at less than tools.
    const Node* aim = dice_.Chance(0.25f) ? AnyWith<Button>(true) : AnyWith<PointerEvents>(true);
    const Vec2 point = aim && dice_.Chance(0.7f) ? *ReachFor(aim).point : Anywhere();
    for (int taps = dice_.Int(1, 4); taps > 0; --taps) {
      input_.Press(point);
      Frames(dice_.Int(0, 4));
      input_.Release(point);
      Frames(dice_.Int(0, 12));
    }
  }

  void Drag() {
    const Ref<const Node> tool = dice_.Chance(0.8f) ? AnyWith<PointerEvents>(true) : nullptr;
    Vec2 finger = tool ? *ReachFor(tool.get()).point : Anywhere();
    input_.Press(finger);
    for (int legs = dice_.Int(1, 7); legs > 0; --legs) {
      Vec2 goal = Anywhere();
      const Node* target = AnyWith<Collider>(false);
      if (const Collider* tip = tool ? tool->Get<Collider>() : nullptr; tip && target) {
        // The way is measured from the tool's tip, not the finger. With the finger at (100, 100),
        // the tip at (130, 80) and the target at (300, 200), the finger heads for (270, 220),
        // which brings the tip onto the target.
        const Vec2 way =
            ScreenBoundsOf(*target->Get<Collider>()).Centre() - ScreenBoundsOf(*tip).Centre();
        if (dice_.Chance(0.7f)) goal = glm::clamp(finger + way, Vec2(0), kScreenSize);
      }
      for (int frames = dice_.Int(1, 25); frames > 0; --frames) {
        // Dividing what is left by the frames left gives even steps that end on the goal: 90
        // pixels in 3 frames go 90/3, 60/2, 30/1.
        input_.Move(finger += (goal - finger) / static_cast<float>(frames));
        Frames(1);
      }
      if (dice_.Chance(0.2f)) Idle(300);
      if (dice_.Chance(0.01f)) input_.PressKey(Key::Back);
    }
    input_.Release(finger);
  }

  Stage& stage_;
  InputRouter& input_;
  Dice dice_;
  MonkeyTally& tally_;
  std::map<std::string, int> tries_;  // by scene and name
};

}  // namespace

void PlayLikeAMonkey(Stage& stage, std::uint64_t seed, MonkeyTally& tally) {
  for (Monkey monkey(stage, seed, tally); monkey.Playing();) monkey.DoSomething();
}

}  // namespace playthrough
