#pragma once

#include "heart/common/sounds.h"
#include "heart/transplant/tools/tray_tool.h"

namespace heart {

// A tool with two jaws that snips twice at each of a number of spots, and stays in the hand between
// them. A spot's child 0 is the mark of the cut, and child 1 its hint.
class Cutter : public TrayTool {
 public:
  struct Traits {
    std::string_view spotTag;
    int spots;
    Landing landing;
    float pause;  // before the first snip
    float jawDegrees;
  };

  std::array<Ref<Node>, 2> jaws;

 protected:
  explicit Cutter(const Traits& traits) : traits_(traits) {}
  virtual Routine Cut(Ref<Node> spot) = 0;
  // Two snips, and then free for the next spot if there is one.
  Routine Snip(Ref<Node> spot, void (shell::SoundController::*sound)());
  bool IsFinished() const { return cuts_ == traits_.spots; }

 private:
  void OnTriggerBegin(Node& other) override;

  const Traits traits_;
  int cuts_ = 0;
};

// The rib cutter. When it is done, the rib cage is the next tool.
class HS_Pliers : public Cutter {
 public:
  static constexpr Traits kTraits{"PlierColliderTag", 11, {{0, -100}}, 0.3f, 17};
  HS_Pliers() : Cutter(kTraits) {}

  Ref<Node> skeleton;

 private:
  Routine Cut(Ref<Node> spot) override { return PlierAnimation(spot); }
  Routine PlierAnimation(Ref<Node> spot);
  Routine PlierBack(Ref<Node> spots);
};

// Cuts the old heart's vessels, which stops it.
class HS_Scissor : public Cutter {
 public:
  // Lying on their side, the rings to the right, clear of the heart's face.
  static constexpr Traits kTraits{"ScissorColliderTag", 4, {{100, 30}, 90}, 0.5f, 15};
  HS_Scissor() : Cutter(kTraits) {}

  Ref<Node> heartParent;  // takes the cut ends
  Picture stoppedHeart;   // the old heart once it is free: at rest, and no longer hurting

 private:
  Routine Cut(Ref<Node> spot) override { return ScissorAnimation(spot); }
  Routine ScissorAnimation(Ref<Node> spot);
  Routine ScissorBack();
};

}  // namespace heart
