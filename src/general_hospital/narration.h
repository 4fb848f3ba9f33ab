#pragma once

#include "engine/engine.h"

namespace general_hospital {

// The patient and the nurse say a line each, typed out, at the start of a level. The panel takes
// the pointer until its done button fades it away.
class CharactersNarration final : public Component {
 public:
  void DoneClick() { StartRoutine(&CharactersNarration::TransBgAlpha); }

  std::string characterDialogue, nurseDialogue;
  Ref<Node> char1, char2, char3;
  Ref<Text> charText, nurseText;
  Ref<Node> bottomBar, nurse, done;
  Ref<Image> trans;
  // The level's own portrait of her, kept out of sight while she is shown large, and the hand that
  // points at the tick once the talk is over.
  Ref<Node> levelPortrait, doneHint;

 private:
  void OnStart() override;
  Routine CharacterSpeak();
  Routine NurseSpeak();
  Routine TransBgAlpha();
  bool tapped_ = false;
  Ref<Node> leaving_;  // what the tap sends off the screen
};

// Shuts a character's eyes for a moment every second or two.
class EyeBlinkCanvas final : public Component {
 public:
  Ref<Image> imgOfEyeBlink;  // the shut eyes
  Ref<Image> parentImg;      // the open ones

  // Another face, such as a happy one once the patient is well. It blinks as the old one did.
  void ShowFaces(Picture open, Picture shut) {
    parentImg->picture = std::move(open);
    imgOfEyeBlink->picture = std::move(shut);
  }

 private:
  // Hidden mid-blink, as the intro hides the corner portrait, it comes back with its eyes open
  // and blinks on.
  void OnEnable() override {
    if (imgOfEyeBlink && parentImg) StartBlinking();
  }
  void OnStart() override {
    if (!IsRoutineRunning(&EyeBlinkCanvas::Blink)) StartBlinking();
  }
  void StartBlinking() {
    imgOfEyeBlink->SetEnabled(false);
    parentImg->SetEnabled(true);
    StartRoutine(&EyeBlinkCanvas::Blink);
  }
  Routine Blink();
  int ran = 1;
};

// The patient's portrait in a corner of a close-up, so that the child sees who is being treated:
// worried, with a little hop after each step, happy for good once healed. The laugh waits until
// the last dressing has landed, since the healing contact comes as it starts to wrap.
class PortraitMood final : public Component {
 public:
  // She smiles once the last thing is on and whole, and laughs a little later. A bandage that winds
  // on is whole a moment after it touches her.
  static constexpr float kWindingSeconds = 0.6f;
  static constexpr float kLandingSeconds = 1.1f;

  Ref<EyeBlinkCanvas> face;
  int patient = 1;
  // Whether a wince shuts her eyes; not while a close-up holds her eye open.
  bool shutsEyes = true;
  float smilesAfter = 0;  // from the moment she is healed

  // A wince while a step hurts, a hop and a calmer look for a while when a step is done, and joy
  // only once she is well.
  void Hurt();
  void Relieved();
  void Healed();
  // Easier, with a quiet look but no smile, while something soothes her.
  void Relax();

 private:
  void Worried();
  void Smile();
  void Laugh();
  // A little hop of the whole portrait, bigger for joy.
  void Bounce(float by);
  bool healed = false;
  std::optional<Vec3> restScale_;
};

}  // namespace general_hospital
