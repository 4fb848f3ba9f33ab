#pragma once

#include "engine/engine.h"

namespace heart {

// The choice of patient. It must start before the SelectionManager, which clears the flag that
// asks for the newest patient.
class CharacterSelManager : public Component {
 public:
  // Patients are numbered from 1. Choosing one loads the screen afresh.
  void CharacterClicked(int patient);
  void OfferVideoFor(int patient);
  void UnlockCharacter(int patient) { CallAfter(0.5f, &CharacterSelManager::Unlock_E, patient); }
  // Slides the strip to the patient `index` + 1.
  void Assigne_Postion(int index);
  // Asks for the top banner afresh.
  void CallAd();

  // One of each for every patient.
  std::vector<Ref<Node>> rewarded_buttons;
  std::vector<Ref<Node>> locked;
  std::vector<Ref<Button>> chars;
  std::vector<float> Postions;  // of the strip

  Ref<Node> Postion_Object;       // the strip, which slides on its position tweener
  Ref<Node> FadeImage;            // covers the screen while it chooses by itself
  int CurrentCharacteNumber = 1;  // the newest patient

 private:
  void OnStart() override;
  void CheckCharLock();
  void Open(int patient);
  void Unlock_E(int patient);
  void OpenGamePlay() { CharacterClicked(CurrentCharacteNumber); }
  Routine Changescene();
};

}  // namespace heart
