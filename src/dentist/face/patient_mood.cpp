#include "dentist/face/patient_mood.h"

namespace dentist {

void PatientMood::SetMood(kit::Mood mood) {
  CancelCall(&PatientMood::EndReaction);
  lasting = mood;
  Show(mood);
}

void PatientMood::React(kit::Mood mood, float seconds) {
  CancelCall(&PatientMood::EndReaction);
  Show(mood);
  CallAfter(seconds, &PatientMood::EndReaction);
}

void PatientMood::Show(kit::Mood mood) {
  shown_ = mood;
  switch (mood) {
    case kit::Mood::Happy:
      faces->Happy();
      return;
    case kit::Mood::Ouch:
      faces->Pain();
      return;
    default:  // calm or worried
      calmLook->SetActive(mood == kit::Mood::Calm);
      worriedLook->SetActive(mood != kit::Mood::Calm);
      faces->Normal();
  }
}

}  // namespace dentist
