/*
 * Turns the kit's moods into faces, with calm and worried sharing the normal one.
 */
#include "dentist/face/patient_mood.h"

namespace dentist {

void PatientMood::Show(kit::Mood mood) {
  switch (mood) {
    case kit::Mood::Happy:
      faces->Happy();
      return;
    case kit::Mood::Ouch:
      faces->Pain();
      return;
    default:  // calm or worried
      // Just one look is on; the other moods leave both alone.
      calmLook->SetActive(mood == kit::Mood::Calm);
      worriedLook->SetActive(mood != kit::Mood::Calm);
      faces->Normal();
  }
}

}  // namespace dentist
