#pragma once

#include "dentist/treatment/gameplay_main_manager.h"
#include "dentist/treatment/gum/hand_tool.h"

namespace dentist {

inline constexpr const char* kGreenDirt = "GreenDirt";
inline constexpr const char* kYellowDirt = "YellowDirt";

// A lump of dirt, of either colour. A scraper works as its child, so it is neither turned nor
// scaled.
class GreenDirtCollider final : public Component {
 public:
  void DisableHint() { hint->SetActive(false); }

  Ref<Node> hint;
  Event onScrapeBegun, onScraped;
};

// Takes three lumps away, going back to the tray after each.
class Scraper : public HandTool {
 public:
  static constexpr int kDirtCount = 3;

  void MoveBack() { StartRoutine(&Scraper::MoveBackE); }

  int totalDirtCount = 0;

 protected:
  void Scrape(Node& dirt, Vec3 offset);
  // The two seconds in which the dirt fades.
  virtual Routine Scratch() = 0;
  virtual Routine Leave() = 0;

 private:
  Routine ScratchE(Ref<GreenDirtCollider> dirt);
  Routine MoveBackE();
};

class GreenDirtTool final : public Scraper {
 public:
  static constexpr Vec2 kLanding{38, -121};

  Ref<Node> nextTool1, nextTool2;

 private:
  void OnCreate() override;
  void OnPickedUp() override;
  void OnHit(Node& other) override;
  Routine Scratch() override;
  Routine Leave() override;
};

// The tartar scaler that works, and ends its level.
class YellowDirtTool final : public Scraper {
 public:
  static constexpr Vec2 kLanding{137, -58};

  Picture sprite1, sprite2;
  Ref<HandTool> myPartner;  // optional
  Ref<GameplayMainManager> nextTool;

 private:
  void OnHit(Node& other) override;
  Routine Scratch() override;
  Routine Leave() override;
};

// The pick that snaps on the tartar and leaves the work to its partner.
class YellowDirtTool2 final : public HandTool {
 public:
  static constexpr Vec2 kLanding{130, -82};

  Ref<Node> part1, part2;
  Ref<HandTool> myPartner;
  Event onBroken;

 private:
  void OnHit(Node& other) override;
  Routine BreakToolE();
};

}  // namespace dentist
