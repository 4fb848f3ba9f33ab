#pragma once

#include "heart/selection_angina/sp_manager.h"
#include "shell/tween_player.h"

namespace heart {

// Opens a check-up: the nurse says what the matter is, and the first tool comes.
class NurseStory : public Component {
 public:
  void StartGame();
  void ShowDescription();
  void HideDiscription() { _descriptionPopup_Scale->SetEnabled(true); }

  std::vector<std::string> _description;  // one for each level
  Ref<Text> _descriptionText;
  Ref<shell::TweenPlayer> _descriptionPopup_Scale;  // takes the note away
  Ref<PositionTweener> _descriptionPopup_Potion;    // brings it in
  Ref<SP_Manager> _manager;

 private:
  void OnStart() override { CallAfter(0.3f, &NurseStory::StartGame); }
};

}  // namespace heart
