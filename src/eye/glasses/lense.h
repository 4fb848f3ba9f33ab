#pragma once

#include "eye/glasses/game_play4_manager.h"

namespace eye {

inline constexpr int kLensCount = 8;
inline constexpr std::string_view kLeftSlotTag = "LeftLense";
inline constexpr std::string_view kRightSlotTag = "RightLense";
// Such a node's name is the number of its lens.
inline constexpr std::string_view kLensTag = "MoveableLense";

// A slot of the trial frame. It takes any lens, until it has had the one that it wants.
class Lense final : public Component {
 public:
  // The name of the lens that it wants.
  std::string Wanted() const { return std::to_string(randomLense); }
  bool IsOpen() const { return node().Get<Collider>()->IsEnabled(); }

  Ref<GamePlay4Manager> _gamePlay4Manager;
  Ref<Image> imgOfTestImage;
  Ref<Image> imgOfrightWrong;
  Event onRightLens, onBoardClear;

 private:
  void OnStart() override;
  void OnTriggerBegin(Node& other) override;
  Routine TurnLens();
  Routine SettleRightLens();

  int randomLense = 0;
};

}  // namespace eye
