/*
 * Turns the patient carousel and starts the check-up for the card that is pressed. Turn resets
 * both rows and then swaps one pair, so the chosen patient is in front and missing from the back.
 * Showing a card sets off its slide, and hiding it returns it to the wings for the next time.
 */
#include "eye/start/carousel.h"

#include "eye/common/fade_eye.h"
#include "eye/common/keys.h"
#include "eye/common/sound_controller_eye.h"

namespace eye {

void SelectionManager_Eye::OnStart() { Sounds().ResumeMenuMusic(); }

void SelectionManager_Eye::DisableAllFrontCharacters() {
  for (const Ref<Node>& card : frontCharacters) card->SetActive(false);
}

void SelectionManager_Eye::EnableAllBackCharacters() {
  for (const Ref<Node>& portrait : backCharacters) portrait->SetActive(true);
}

void SelectionManager_Eye::Turn(int by) {
  const int count = std::ssize(frontCharacters);
  // Adding count keeps the sum from going negative: with 4 cards, a left turn from 0 gives (0 - 1
  // + 4) % 4 = 3. There must be at least one card.
  selectedCharacterIndex = (selectedCharacterIndex + by + count) % count;
  DisableAllFrontCharacters();
  EnableAllBackCharacters();
  backCharacters[selectedCharacterIndex]->SetActive(false);
  frontCharacters[selectedCharacterIndex]->SetActive(true);
}

void CharacterSelect_Eye::OnDisable() {
  LogDebug("OnDisable{}", node().name);
  // A slide still under way would pull the card out of the wings again.
  StopTweens(node());
  node().At(kWings);
}

void CharacterSelect_Eye::ObjectPointerDown() {
  exit->StopIEnum();
  MyUtils_Eye::SetInt(MyConstants_Eye::SELECTED_CHARACTER, characterPrefKey);
  Fade_Eye::instance->FadeIn();
  StartRoutine(&CharacterSelect_Eye::StartCheckUp);
}

Routine CharacterSelect_Eye::StartCheckUp() {
  co_await Seconds(1);
  loading->SetActive(true);
  co_await Seconds(2.5f);
  LoadScene(kCheckUpScene);
}

}  // namespace eye
