#pragma once

#include "engine/engine.h"

namespace kit {

// Brave is for a long operation: eyes open and brows set, the mouth pressed, neither smiling nor
// afraid. Yawning is for getting sleepy: eyes squeezed shut, brows up, a tall round mouth with no
// teeth, so that it reads as a yawn and not a laugh.
enum class Mood { Calm, Worried, Ouch, Happy, Asleep, MouthOpen, Brave, Yawning };

inline constexpr const char* kPatientFolder = "kit/patient";

// Patients are numbered from 1. `part` is "head", "body" or "gown".
Picture PatientPicture(int patient, std::string_view part);
Picture FacePicture(int patient, Mood mood);
Picture HalfClosedLids(int patient);
Picture ClosedLids(int patient);
// Head and shoulders in a disc, 280 x 320. The mood is calm, worried, happy or brave.
Picture Portrait(int patient, Mood mood = Mood::Calm);

// A lasting mood, and passing ones over it. What a mood looks like is the face's own.
class MoodKeeper : public Component {
 public:
  // The lasting mood. It shows at once, and ends any reaction.
  void SetMood(Mood mood);
  // Shows a mood for a while, then the lasting one again.
  void React(Mood mood, float seconds = 1);
  Mood ShownMood() const { return shown_; }

 protected:
  explicit MoodKeeper(Mood lasting) : lasting_(lasting), shown_(lasting) {}
  void ShowLasting() { ShowMood(lasting_); }

 private:
  virtual void Show(Mood mood) = 0;
  void ShowMood(Mood mood) {
    shown_ = mood;
    Show(mood);
  }
  void EndReaction() { ShowLasting(); }

  Mood lasting_;
  Mood shown_;
};

// Shows a patient's mood, and blinks.
class PatientFace final : public MoodKeeper {
 public:
  // A close-up keeps faces and lids of its own in `folder`, named as the kit's are.
  PatientFace(int patient, Image& face, Image& lids, Mood mood,
              std::string folder = kPatientFolder);

  // Enabled only during a blink. Whoever blinks in this component's place need not mind the mood:
  // the lids are clear while it has the eyes shut.
  Image& lids() { return *lids_; }

  bool blinks = true;

 private:
  void OnEnable() override;
  void Show(Mood mood) override;
  Routine KeepBlinking();

  int patient_;
  std::string folder_;
  Ref<Image> face_;
  Ref<Image> lids_;
};

}  // namespace kit
