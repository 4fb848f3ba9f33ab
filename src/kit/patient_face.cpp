/*
 * Names the pictures of a patient's face, lids and portrait, and runs a face that shows a mood and
 * blinks. A change of mood goes through ShowMood to the face's Show, and a reaction ends by a
 * delayed call that shows the lasting mood again. Blinking is a routine of its own: it switches
 * the lids and changes their picture, while Show touches their alpha alone, so a mood may change
 * in mid-blink.
 */
#include "kit/patient_face.h"

namespace kit {
namespace {

const char* NameOf(Mood mood) {
  // In the order of Mood, whose value is the index: Mood::Ouch is 2 and gives "ouch". A mood added
  // or moved there needs the same here; at() throws past the end.
  constexpr std::array kNames{"calm",   "worried",    "ouch",  "happy",
                              "asleep", "mouth_open", "brave", "yawning"};
  return kNames.at(static_cast<std::size_t>(mood));
}

bool EyesAreOpen(Mood mood) {
  return mood == Mood::Calm || mood == Mood::Worried || mood == Mood::MouthOpen ||
         mood == Mood::Brave;
}

Picture Variant(int patient, std::string_view part, std::string_view variant,
                std::string_view folder = kPatientFolder) {
  return fmt::format("{}/{}_{}_{}", folder, part, patient, variant);
}

}  // namespace

Picture PatientPicture(int patient, std::string_view part) {
  return fmt::format("kit/patient/{}_{}", part, patient);
}
Picture FacePicture(int patient, Mood mood) { return Variant(patient, "face", NameOf(mood)); }
Picture HalfClosedLids(int patient) { return Variant(patient, "lids", "half"); }
Picture ClosedLids(int patient) { return Variant(patient, "lids", "closed"); }
Picture Portrait(int patient, Mood mood) { return Variant(patient, "portrait", NameOf(mood)); }

void MoodKeeper::SetMood(Mood mood) {
  CancelCall(&MoodKeeper::EndReaction);
  lasting_ = mood;
  ShowMood(mood);
}

void MoodKeeper::React(Mood mood, float seconds) {
  // The end of an earlier reaction would cut this one short: a second begun half a second into
  // another would last only half.
  CancelCall(&MoodKeeper::EndReaction);
  ShowMood(mood);
  CallAfter(seconds, &MoodKeeper::EndReaction);
}

PatientFace::PatientFace(int patient, Image& face, Image& lids, Mood mood, std::string folder)
    : MoodKeeper(mood), patient_(patient), folder_(std::move(folder)), face_(face), lids_(lids) {
  // Not left to MoodKeeper's constructor, where Show is still pure virtual and the pictures are
  // not yet bound.
  Show(mood);
}

void PatientFace::Show(Mood mood) {
  face_->picture = Variant(patient_, "face", NameOf(mood), folder_);
  lids_->color.a = EyesAreOpen(mood) ? 1 : 0;
}

void PatientFace::OnEnable() {
  // Enabling again must not leave two routines blinking the same lids.
  StopRoutine(&PatientFace::KeepBlinking);
  if (blinks) StartRoutine(&PatientFace::KeepBlinking);
}

Routine PatientFace::KeepBlinking() {
  const Picture half = Variant(patient_, "lids", "half", folder_);
  const std::array blink{half, Variant(patient_, "lids", "closed", folder_), half};
  // Apart from the game's dice, so that a blink never changes a draw.
  Dice dice(patient_);
  while (true) {
    lids_->SetEnabled(false);
    co_await Seconds(dice.Float(1.8f, 4));
    // Read after the wait, while the lids are off, so clearing it never leaves them shut. Setting
    // it again starts nothing until the next OnEnable.
    if (!blinks) co_return;
    lids_->SetEnabled(true);
    for (const Picture& lids : blink) {
      lids_->picture = lids;
      co_await Seconds(0.06f);
    }
  }
}

}  // namespace kit
