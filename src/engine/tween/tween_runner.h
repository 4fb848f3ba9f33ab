#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace engine {

// Plays the tweens that the functions of tween.h start.
class TweenRunner {
 public:
  enum class Property { Position, Rotation, Scale };
  // Through: to the values as written, with no shortening of the way.
  enum class Motion { To, Through, From, Add, Punch, Shake };

  void Play(Node& node, TweenKind kind, Property property, Motion motion, Vec3 value,
            TweenOptions options);
  void Stop(const Node& node, std::optional<TweenKind> kind);
  bool IsPlaying(const Node& node, TweenKind kind) const;
  void Update();

 private:
  enum class Stage { Delayed, Starting, Running, Ended };
  // What tells two tweens apart, as they were asked for.
  struct Shape {
    bool operator==(const Shape&) const = default;

    TweenKind kind;
    Motion motion;
    Vec3 value;
    float time, speed, delay;
    Ease ease;
    Loop loop;
    bool local;
    Clock clock;
  };
  struct Tween {
    Vec3 Read() const;
    void Write(Vec3 newValue) const;

    Ref<Node> node;
    Shape shape;
    TweenKind kind;
    Property property;
    Motion motion;
    Vec3 value;
    TweenOptions options;
    Stage stage = Stage::Delayed;
    double elapsed = 0;
    bool backwards = false;
    Vec3 from = {};
    Vec3 to = {};
  };

  // Drops the tween instead when the same one is running on that node already.
  void Begin(Tween& tween);
  bool IsRepeat(const Tween& tween) const;
  static void ReadStart(Tween& tween);
  void Advance(Tween& tween);
  Vec3 ValueAt(const Tween& tween, float t);

  std::vector<std::unique_ptr<Tween>> tweens_;
  Dice shakeDice_{1};  // apart from the game's, so that a wobble never changes a draw
};

}  // namespace engine
