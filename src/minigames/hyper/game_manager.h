#pragma once

#include "minigames/hyper/level_flow.h"
#include "minigames/hyper/tools.h"

namespace hyper {

// The foot game: picks the level from the stored index (designed, or made up once the designed
// ones are played), shows the foot from the side each tool needs and hands the tools over one
// after another.
class GameManager_Hyper final : public LevelFlow {
 public:
  static GameManager_Hyper* instance() {
    return dynamic_cast<GameManager_Hyper*>(LevelFlow::Running());
  }

  // Indexed by tool kind.
  std::vector<Tool_Hyper> tools;
  std::vector<Level_Hyper> levels;
  int currentGameplayIndex = -1;
  Level_Hyper currentLevel, randomLevel;
  Ref<Node> footRenderer;
  Picture footFront, footBack;
  bool frontFootCurrent = true;
  // The ailments on the still picture, each with the tool that treats it: those the level's first
  // side shows come with the card.
  std::vector<std::pair<ToolName, Ref<Node>>> likeness;

  void GenerateRandomGameplay();
  const Tool_Hyper& ToolAt(int gameplay) const {
    return tools[static_cast<int>(currentLevel.gameplays[gameplay])];
  }
  Node* ToolInPlay() const override {
    return currentGameplayIndex < 0 ? nullptr : ToolAt(currentGameplayIndex).toolObject.get();
  }
  bool LastToolInPlay() const override {
    return currentGameplayIndex >= static_cast<int>(currentLevel.gameplays.size()) - 1;
  }
  std::vector<Picture> Ailments() const override {
    std::vector<Picture> all;
    for (ToolName name : currentLevel.gameplays) {
      const Picture& ailment = tools[static_cast<int>(name)].ailment;
      if (ailment && std::ranges::find(all, ailment) == all.end()) all.push_back(ailment);
    }
    return all;
  }
  // The clippers, the tweezers for glass and the magnet leave pieces in the dish.
  bool UsesTheDish() const override {
    return std::ranges::any_of(currentLevel.gameplays, [](ToolName tool) {
      return tool == ToolName::NailCutter || tool == ToolName::Glass || tool == ToolName::Pin;
    });
  }

 private:
  void OnCreate() override;
  void OnStart() override;
  void ShowPatient() override;
  void ShowFirstTool() override;
  void ToolFinished() override { StartRoutine(&GameManager_Hyper::GameplayCompleted); }
  Routine GameplayCompleted();
  void ApplySide(FootSide side);
  void ShowRegions();
};

// The hand game: its tools one after another; the last one ends the level.
class ToolsManager final : public LevelFlow {
 public:
  static ToolsManager* Instance() { return dynamic_cast<ToolsManager*>(LevelFlow::Running()); }

  std::vector<Ref<Node>> Tools;
  std::vector<Picture> icons;
  int ToolCount = 0;
  Ref<Node> hand;

  Node* ToolInPlay() const override {
    return ToolCount < static_cast<int>(Tools.size()) ? Tools[ToolCount].get() : nullptr;
  }
  bool LastToolInPlay() const override { return ToolCount >= static_cast<int>(Tools.size()) - 1; }

  // Starts the game afresh from its first scene.
  void Reload();

 private:
  void ShowPatient() override { hand->SetActive(true); }
  void ShowFirstTool() override;
  void ToolFinished() override { StartRoutine(&ToolsManager::NextTool); }
  Routine NextTool();
};

// Which of the two games the stored index opens: the foot up to `_footLevels`, the hand up to
// `_handLevels`, a coin toss above `_both`.
class GameManager_BodyParts final : public Component {
 public:
  int _footLevels = 4, _handLevels = 5, _both = 5;
  Ref<Node> _footManager, _handManager;
  int CurrentLevel = 0;
  int a = 0;

 private:
  void OnCreate() override;
};

}  // namespace hyper
