// The pieces of the framework's own small shell, which the game's road does not enter.
#include "foot/tool_dirt/keys.h"
#include "foot/tool_dirt/shell_pieces.h"
#include "support/game_test.h"

namespace foot::tool_dirt {
namespace {

class StandaloneTest : public GameTest {};

TEST_F(StandaloneTest, TheChainGoesInOrderToTheMainSceneOrElseNeverToTheSameLevel) {
  const struct {
    std::string current, next;
  } cases[] = {{"1-GermsGameplay", "2-FingerBreakGameplay"},
               {"3-PhoraGameplay", "4-KanchGameplay"},
               {"8-BoneBreakGameplay", "_Main"},
               {"Elsewhere", "_Main"},
               {"", "_Main"}};
  for (const auto& [current, next] : cases) {
    EXPECT_EQ(LoadSceneScript::NextScene(current, 0), next) << current;
  }
  for (int draw = 0; draw < 50; ++draw) {
    const std::string next = LoadSceneScript::NextScene("5-ThumbBreakGameplay", 8);
    EXPECT_NE(next, "5-ThumbBreakGameplay");
    EXPECT_TRUE(std::ranges::find(kLevelScenes, next) != kLevelScenes.end()) << next;
  }
}

TEST_F(StandaloneTest, ASelectionTakesThePickOnceAndOtherwiseOpensTheFirstButton) {
  Prefs::SetString(Constants::SELECTED, "Nowhere");
  std::array<Ref<Button>, 3> buttons;
  BuildCanvas([&](Node& canvas) {
    auto& selection = canvas.Add<SelectionScreenManager>();
    for (auto& button : buttons) {
      button = canvas.Child("Level").Add<Button>();
      button->interactable = false;
      selection.levelButtonArray.emplace_back(button);
    }
  });
  EXPECT_FALSE(settings::Has(Constants::SELECTED)) << "taken";
  EXPECT_FALSE(buttons[0]->interactable) << "a pick leaves the buttons as they are";

  BuildCanvas([&](Node& canvas) {
    auto& selection = canvas.Add<SelectionScreenManager>();
    for (auto& button : buttons) selection.levelButtonArray.emplace_back(button);
  });
  EXPECT_TRUE(buttons[0]->interactable);
  EXPECT_FALSE(buttons[1]->interactable);
}

TEST_F(StandaloneTest, ALockGoesOnlyForAKeyStoredAsOne) {
  for (const int stored : {1, 2}) {
    Prefs::SetInt("VideoKey", stored);
    Ref<Node> lock;
    BuildCanvas([&](Node& canvas) {
      lock = canvas.Child("Lock");
      auto& key = canvas.Add<KeyToCheck>();
      key.videoLockIcon = lock;
      key.keyToCheck = "VideoKey";
    });
    EXPECT_EQ(lock->IsActive(), stored != 1) << stored;
  }
}

}  // namespace
}  // namespace foot::tool_dirt
