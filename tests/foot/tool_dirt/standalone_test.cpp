// The pieces of the framework's own small shell, which the game's road does not enter.
#include "foot/tool_dirt/keys.h"
#include "foot/tool_dirt/shell_pieces.h"
#include "support/game_test.h"

namespace foot::tool_dirt {
namespace {

// These tests drive small shell components one at a time, each on a canvas built for the test, and
// check the choice of the next scene as a plain static call. Stored preferences are the input
// shared by several of them, so a test writes its key before the step that reads it. What a
// component did is then read from the nodes and buttons the test kept references to while
// building.
class StandaloneTest : public GameTest {};

TEST_F(StandaloneTest, TheChainGoesInOrderToTheMainSceneOrElseNeverToTheSameLevel) {
  const struct {
    std::string current, next;
  } cases[] = {{"1-GermsGameplay", "2-FingerBreakGameplay"},
               {"3-PhoraGameplay", "4-KanchGameplay"},
               {"8-BoneBreakGameplay", "_Main"},
               {"Elsewhere", "_Main"},
               {"", "_Main"}};
  // With 0 as the second argument the answer is fixed by the current scene. The last level, an
  // unknown name and an empty one all lead to _Main.
  for (const auto& [current, next] : cases) {
    EXPECT_EQ(LoadSceneScript::NextScene(current, 0), next) << current;
  }
  // With 8 the answer may differ from call to call, so only its bounds are checked. One call could
  // miss the current level by luck, hence fifty.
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
      // Switched off beforehand, so that a button opened despite the stored pick would show.
      button->interactable = false;
      selection.levelButtonArray.emplace_back(button);
    }
  });
  EXPECT_FALSE(settings::Has(Constants::SELECTED)) << "taken";
  EXPECT_FALSE(buttons[0]->interactable) << "a pick leaves the buttons as they are";

  // The pick is gone by now. The same buttons serve again, still off, so only this second build
  // can have opened the first.
  BuildCanvas([&](Node& canvas) {
    auto& selection = canvas.Add<SelectionScreenManager>();
    for (auto& button : buttons) selection.levelButtonArray.emplace_back(button);
  });
  EXPECT_TRUE(buttons[0]->interactable);
  EXPECT_FALSE(buttons[1]->interactable);
}

TEST_F(StandaloneTest, ALockGoesOnlyForAKeyStoredAsOne) {
  // Only a stored 1 takes the lock away; 2 is nonzero too, yet leaves it showing.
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

TEST_F(StandaloneTest, TheDiagnosticRoutineStopsAtTheMousesRightButton) {
  Ref<Stop> stop;
  BuildCanvas([&](Node& canvas) { stop = canvas.Add<Stop>(); });
  // Still printing after this wait, the routine has not run out by itself, so the stop below comes
  // from the press.
  RunSeconds(3.5f);
  EXPECT_TRUE(stop->IsPrinting());
  PressKey(Key::SecondaryButton);
  EXPECT_FALSE(stop->IsPrinting());
}

TEST_F(StandaloneTest, TheFannedBarMutesEverySoundAndItsButtonsComeBackToTheGear) {
  Ref<SettingButtonsScript2> bar;
  BuildCanvas([&](Node& canvas) {
    bar = canvas.Add<SettingButtonsScript2>();
    bar->settingBtn = canvas.Child("Gear").At(100, 0);
    bar->settingBtn->Add<Button>();
    bar->homeBtn = canvas.Sprite("Home", "kit/icon/home").At(100, 0);
    bar->musicBtn = canvas.Sprite("Music", "kit/icon/music_on").At(100, 0);
    bar->rateBtn = canvas.Sprite("Rate", "kit/icon/star").At(100, 0);
  });
  // The sound must start as on, since each click flips it: the first stores 0 and silences the
  // listener, the second brings the volume back to 1.
  Prefs::SetBool(Constants::KEY_BGSOUND, true);
  bar->MusicBtnClick();
  EXPECT_EQ(ListenerVolume(), 0);
  EXPECT_EQ(Prefs::GetInt(Constants::KEY_BGSOUND), 0);
  bar->MusicBtnClick();
  EXPECT_EQ(ListenerVolume(), 1);

  bar->settingBtnClick();
  // The gear takes no clicks while the buttons travel, and 0.3 seconds is enough for it to open
  // again. The second click has to wait for that.
  EXPECT_FALSE(bar->settingBtn->Require<Button>().interactable);
  RunSeconds(0.3f);
  EXPECT_TRUE(bar->settingBtn->Require<Button>().interactable);
  EXPECT_NEAR(bar->rateBtn->LocalPosition().x, 223, 0.01f);
  bar->settingBtnClick();
  RunSeconds(0.3f);
  EXPECT_NEAR(bar->rateBtn->LocalPosition().x, 100, 0.01f);
  EXPECT_NEAR(bar->homeBtn->LocalPosition().x, -6, 0.01f);
}

}  // namespace
}  // namespace foot::tool_dirt
