#pragma once

#include "heart/common/tool_sequencer.h"
#include "shell/popups/level_complete_popup.h"
#include "shell/tween_player.h"

namespace heart {

// The sequencer of the operations, levels 4 to 9.
class HS_Tools : public ToolSequencer {
 public:
  // Starts the level's first tool, or its close-up surgery.
  void OpenSurgery();
  void OpenPopup() { onOpenPopup.Raise(); }
  void EnableTool(int index) override;
  // The next tool is unlocked, but has not come in yet.
  bool IsHandingOver() const { return IsCallPending(&HS_Tools::Enable); }
  Routine Pop(Ref<Node> target) override { return Swell(target, 0.15f, 0.15f); }

  // For what is not dragged from the tray: after `delay`, the hand goes from one to the other.
  void ShowTheWay(Node& from, Node& to, float delay = 1);
  // Takes the hand away, wherever it was pointing.
  void NotePickUp();

  void ShowLevelCompletePopup() { levelComplete->ShowLevelCompletePopup(); }
  // With a word of praise.
  void ShowWellDonePopup();
  void DoneClick(bool home);
  void UnlockGameplay(bool home);
  Routine LoadNextGamePlay();

  void ShowDescription();
  void HideDiscription() { _descriptionPopup_Scale->SetEnabled(true); }
  // Puts the chosen patient on the table.
  void CharBody();

  Ref<Node> characterBody;
  std::string charBodyLoc;  // the body's picture, but for the patient's number
  Ref<Node> outsideColliders, cutParent;
  Ref<Node> _blackShadowRUN;              // dims the room until the work begins
  Ref<Node> _transparentBackLayer;        // keeps the pointer off the room once the work is done
  std::vector<std::string> _description;  // from level 4 on
  Ref<Text> _descriptionText;
  Ref<shell::TweenPlayer> _descriptionPopup_Scale;
  Ref<Tweener> _descriptionPopup_Potion;
  Ref<shell::LevelCompletePopup> levelComplete;
  bool IamShort = false;  // the level ends when ToolNumToEndLevel is asked for
  int ToolNumToEndLevel = 0;
  Event onOpenPopup;  // the scene that has close-up surgeries listens

 private:
  void OnStart() override;
  void Enable() override;
  Routine PointFromTo(Ref<Node> from, Ref<Node> to, float delay);
  Routine ChangeScene(std::string LevelName);
};

}  // namespace heart
