#pragma once

#include <optional>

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
  // The face with its eyes open, whether or not it is blinking now.
  Picture Shown() const { return parentImg->picture; }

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

// The patient's portrait in a corner of a close-up, so that the child sees who is being treated.
// Her face follows what is still wrong with her: worried and sweating while much is left, only
// uneasy once what is left is slight, a short "phew" with a hop as a step or a piece of one is
// done, and no smile at all until the last thing has landed. The laugh waits until the last
// dressing has landed, since the healing contact comes as it starts to wrap.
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
  float smilesAfter = 0;                // from the moment she is healed
  float laughsAfter = kLandingSeconds;  // from her smile
  // Where a small corner portrait has nothing on her face to show, she grows as she smiles, to
  // this many times her size and to this place, so that her joy is seen before the popup opens.
  float joyScale = 1;
  std::optional<Vec2> joyPlace;
  // After this many steps only slight things are left on her, and she stops sweating; after
  // `nearlyWellAfterSteps` only the last touch is to come, and she is calm, though she does not
  // smile yet.
  int slightAfterSteps = 3;
  int nearlyWellAfterSteps = 6;

  // A wince while a step hurts, then the face of what is left.
  void Hurt();
  // A step is done: a hop and a short "phew", then the face of what is left.
  void Relieved();
  // A piece of a step is done, a boil drained or a thorn out: a smaller hop and "phew".
  void Eased();
  // Joy, only once she is well.
  void Healed();
  // The face she shows now.
  Picture Shown() const { return face->Shown(); }
  int StepsDone() const { return stepsDone_; }

 private:
  void StillWrong();
  void Phew(float hop, float seconds);
  void Smile();
  void Laugh();
  // A little hop of the whole portrait, bigger for joy.
  void Bounce(float by);
  bool healed = false;
  int stepsDone_ = 0;
  std::optional<Vec3> restScale_;
  Vec3 joyfulScale_{1, 1, 1};
};

}  // namespace general_hospital
