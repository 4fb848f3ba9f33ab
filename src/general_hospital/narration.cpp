#include "general_hospital/narration.h"

#include "general_hospital/selection_manager.h"
#include "kit/patient_face.h"

namespace general_hospital {
namespace {

Routine Type(Ref<Text> text, std::string line) {
  for (const char letter : line) {
    text->text += letter;
    co_await Seconds(0.1f);
  }
}

Picture ShutPortrait(int patient, std::string_view mood) {
  return fmt::format("general_hospital/portrait_{}_{}_shut", patient, mood);
}

constexpr float kHurtSeconds = 1.1f;

}  // namespace

void CharactersNarration::OnStart() {
  const std::array figures{char1, char2, char3};
  const int shown = SelectionManager::characterNo;
  if (shown >= 0 && shown < 3) figures[shown]->SetActive(true);
  if (levelPortrait) levelPortrait->SetActive(false);
  StartRoutine(&CharactersNarration::CharacterSpeak);
}

Routine CharactersNarration::CharacterSpeak() {
  co_await Seconds(1.5f);
  co_await Type(charText, characterDialogue);
  bottomBar->Require<PositionTweener>().PlayForward();
  nurse->Require<PositionTweener>().PlayForward();
  co_await Seconds(1);
  StartRoutine(&CharactersNarration::NurseSpeak);
}

Routine CharactersNarration::NurseSpeak() {
  // Her bubble pops up as she begins, not empty before.
  if (auto* pop = nurseText->node().Parent()->Get<ScaleTweener>()) pop->PlayForward();
  co_await Type(nurseText, nurseDialogue);
  if (auto* talking = nurse->Get<KeyframeAnimation>()) talking->SetEnabled(false);
  co_await Seconds(1);
  done->Require<PositionTweener>().PlayForward();
  trans->SetEnabled(true);
  // The hand shows once the button has slid in, so that it never comes up cut by the screen's edge.
  co_await Seconds(done->Require<PositionTweener>().options.time);
  if (doneHint && !tapped_) doneHint->SetActive(true);
}

Routine CharactersNarration::TransBgAlpha() {
  tapped_ = true;
  if (doneHint) doneHint->SetActive(false);
  // The talkers and the button leave whole, the girl and the nurse walking off the edge of the
  // screen on their own side and the button dropping off the bottom, out of the fading group, so
  // that no face is ever seen through another; their bubbles pop away first, so that none is left
  // talking for someone who has gone.
  if (!leaving_) {
    constexpr float kBubblesSeconds = 0.2f;
    constexpr float kLeaveSeconds = 0.55f;
    Node& leaving = node().Parent()->Child("Leaving");
    leaving.SetSiblingIndex(node().SiblingIndex() + 1);
    leaving.Add<CanvasGroup>().takesPointer = false;
    for (const Ref<Text>& words : {charText, nurseText}) {
      if (Node* bubble = words ? words->node().Parent() : nullptr) {
        ScaleTo(*bubble, Vec3{0, 0, 0},
                {.time = kBubblesSeconds, .ease = Ease::InBack, .local = true});
      }
    }
    // Each off the side of the screen she stands on.
    const auto offHerSide = [](const Node* talker) {
      return Vec3{talker && talker->LocalPosition().x > 0 ? 760.f : -760.f, 0, 0};
    };
    const std::array<std::pair<Node*, Vec3>, 3> ways{
        {{char1->Parent(), offHerSide(char1->Parent())},
         {nurse.get(), offHerSide(nurse.get())},
         {done.get(), {0, -420, 0}}}};
    for (const auto& [each, way] : ways) {
      if (!each) continue;
      each->SetParent(leaving);
      MoveTo(*each, each->LocalPosition() + way,
             {.time = kLeaveSeconds,
              .delay = each == done.get() ? 0.f : kBubblesSeconds,
              .ease = Ease::InQuad,
              .local = true});
    }
    if (bottomBar) bottomBar->SetParent(leaving);
    leaving_ = leaving;
  }
  auto& group = node().Require<CanvasGroup>();
  for (int step = 0; step < 10; ++step) {
    // Her portrait in its corner pops up just as her big one has slid off the screen: she is never
    // shown twice, and her face is never gone for more than a moment.
    constexpr int kTalkersLeaving = 5;
    if (step == kTalkersLeaving && levelPortrait) {
      const Vec3 size = levelPortrait->LocalScale();
      levelPortrait->SetLocalScale(size * 0.8f);
      levelPortrait->SetActive(true);
      ScaleTo(*levelPortrait, size, {.time = 0.15f, .ease = Ease::OutBack, .local = true});
    }
    group.alpha -= 0.1f;
    co_await Seconds(0.1f);
  }
  leaving_->SetActive(false);
  node().SetActive(false);
}

Routine EyeBlinkCanvas::Blink() {
  // A face first seen with its eyes shut reads as asleep or fainting, so it is seen open first.
  co_await Seconds(0.6f);
  while (true) {
    ran = RandomInt(1, 3);
    imgOfEyeBlink->SetEnabled(true);
    parentImg->SetEnabled(false);
    co_await Seconds(0.1f);
    imgOfEyeBlink->SetEnabled(false);
    parentImg->SetEnabled(true);
    co_await Seconds(0.1f);
    co_await Seconds(static_cast<float>(ran));
  }
}

// A wince, eyes screwed shut, while a step hurts.
void PortraitMood::Hurt() {
  if (healed) return;
  const Picture ouch = fmt::format("general_hospital/portrait_{}_ouch", patient);
  if (shutsEyes) face->ShowFaces(ouch, ouch);  // its eyes are screwed shut
  StopTweens(node(), TweenKind::Rotate);
  node().SetLocalRotation({0, 0, 0});
  PunchRotation(node(), {0, 0, 9}, {.time = 0.5f});  // and she flinches
  CancelCall(&PortraitMood::StillWrong);
  CallAfter(kHurtSeconds, &PortraitMood::StillWrong);
}

// Every step is seen to help, but only for a moment: she is not well yet, and no smile until she
// is.
void PortraitMood::Relieved() {
  if (healed) return;
  ++stepsDone_;
  Phew(0.08f, 1.2f);
}

void PortraitMood::Eased() {
  if (healed) return;
  Phew(0.07f, 1.3f);
}

void PortraitMood::Phew(float hop, float seconds) {
  Bounce(hop);
  CancelCall(&PortraitMood::StillWrong);
  face->ShowFaces(fmt::format("general_hospital/portrait_{}_relieved", patient),
                  ShutPortrait(patient, "relieved"));
  CallAfter(seconds, &PortraitMood::StillWrong);
}

void PortraitMood::Healed() {
  healed = true;
  CancelCall(&PortraitMood::StillWrong);
  if (smilesAfter <= 0) {
    Smile();
    return;
  }
  // Until the last thing has landed, she shows what is still wrong.
  StillWrong();
  CallAfter(smilesAfter, &PortraitMood::Smile);
}

void PortraitMood::Smile() {
  face->ShowFaces(kit::Portrait(patient, kit::Mood::Calm), ShutPortrait(patient, "calm"));
  if (joyScale > 1) {
    constexpr float kGrowSeconds = 0.35f;
    StopTweens(node(), TweenKind::Scale);
    if (!restScale_) restScale_ = node().LocalScale();
    joyfulScale_ = *restScale_ * joyScale;
    ScaleTo(node(), joyfulScale_, {.time = kGrowSeconds, .ease = Ease::OutBack, .local = true});
    if (joyPlace) {
      MoveTo(node(), Vec3(*joyPlace),
             {.time = kGrowSeconds, .ease = Ease::OutCubic, .local = true});
    }
  }
  CallAfter(laughsAfter, &PortraitMood::Laugh);
}

void PortraitMood::Laugh() {
  const Picture happy = kit::Portrait(patient, kit::Mood::Happy);  // its eyes are shut with joy
  face->ShowFaces(happy, happy);
  Bounce(0.18f);
}

void PortraitMood::Bounce(float by) {
  StopTweens(node(), TweenKind::Scale);
  if (!restScale_) restScale_ = node().LocalScale();
  node().SetLocalScale(healed && joyScale > 1 ? joyfulScale_ : *restScale_);
  PunchScale(node(), Uniform(by), {.time = 0.6f});
}

void PortraitMood::StillWrong() {
  if (stepsDone_ >= nearlyWellAfterSteps) {
    face->ShowFaces(fmt::format("general_hospital/portrait_{}_better", patient),
                    ShutPortrait(patient, "better"));
    return;
  }
  if (stepsDone_ >= slightAfterSteps) {
    face->ShowFaces(fmt::format("general_hospital/portrait_{}_uneasy", patient),
                    ShutPortrait(patient, "uneasy"));
    return;
  }
  face->ShowFaces(kit::Portrait(patient, kit::Mood::Worried), ShutPortrait(patient, "worried"));
}

}  // namespace general_hospital
