#pragma once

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
  virtual void PlaySnip() = 0;
  // `spots` is the parent of them all.
  virtual Routine Finish(Ref<Node> spots) = 0;

 private:
  void OnTriggerBegin(Node& other) override;
  Routine Snip(Ref<Node> spot);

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
  void PlaySnip() override;
  Routine Finish(Ref<Node> spots) override;
  Routine PlierBack(Ref<Node> spots);
};

// Cuts the old heart's vessels, which stops it.
class HS_Scissor : public Cutter {
 public:
  static constexpr Traits kTraits{"ScissorColliderTag", 4, {{30, -100}}, 0.5f, 15};
  HS_Scissor() : Cutter(kTraits) {}

  Ref<Node> heartParent;  // takes the cut ends

 private:
  void PlaySnip() override;
  Routine Finish(Ref<Node> spots) override;
  Routine ScissorBack();
};

}  // namespace heart
