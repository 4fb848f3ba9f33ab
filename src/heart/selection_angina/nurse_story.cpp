/*
 * Picks the first tool and the nurse's words by level.
 */
#include "heart/selection_angina/nurse_story.h"

#include "heart/common/constans.h"

namespace heart {

void NurseStory::StartGame() {
  constexpr std::array kFirstTools{0, 6, 5};
  const int level = Constans::GP_NO;
  // Level 2 reads index 1 and enables tool 6; outside 1 to 3 nothing is enabled.
  if (level >= 1 && level <= std::ssize(kFirstTools)) _manager->EnableTool(kFirstTools[level - 1]);
}

void NurseStory::ShowDescription() {
  _descriptionText->text = _description.at(Constans::GP_NO - 1);
  _descriptionPopup_Potion->SetEnabled(true);
}

}  // namespace heart
