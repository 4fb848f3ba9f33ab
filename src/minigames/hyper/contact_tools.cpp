/*
 * Turns trigger contacts into care work: washing hides the pieces it touches, soaping reveals new
 * ones, cutting throws them off and trimming hides them after a delay. A contact counts only while
 * CanWork allows it and the tags match. Each tool keeps its own tally and, once that is met, calls
 * ToolWorkCompleted, which hands over a single time. DestoryMe is the timed removal that the
 * cutter switches on for a cut piece.
 */
#include "minigames/hyper/contact_tools.h"

namespace hyper {
namespace {

void Play(const Ref<AudioSource>& source) {
  if (source) source->Play();
}

// Lowers a picture's alpha by `step`, as long as it is above `floor`; it turns white doing so.
void Fade(Node& node, float step, float floor) {
  auto* image = node.Get<Image>();
  // The floor is tested before the step, so the last step may pass it: from 0.6, with a step of
  // 0.2 and a floor of 0.5, alpha ends at 0.4.
  if (!image || image->color.a <= floor) return;
  image->color = Color{1, 1, 1, image->color.a - step};
}

}  // namespace

void WaterMachine::OnTriggerBegin(Node& other) {
  if (!CanWork() || !Matches(other)) return;
  LogDebug("{}", particle->name);
  particle->SetActive(true);
  Removed_Objets.push_back(Ref(other));
  other.SetActive(false);
  Play(panisound);
  Buzz();
  if (Gandagi) Fade(*Gandagi, fadeIntensity, fadeLimitForShower);
  if (static_cast<int>(Removed_Objets.size()) >= NumberOfSoapParticals) {
    if (Gandagi) Gandagi->SetActive(false);
    ToolWorkCompleted();
  }
}

void WaterMachine::OnTriggerEnd(Node& other) {
  if (!CanWork() || !Matches(other)) return;
  CallAfter(1, &WaterMachine::ClosePartiacl);
}

void Soap::OnTriggerEnd(Node& other) {
  if (!CanWork() || !Matches(other)) return;
  const int left = static_cast<int>(AvaliableObjets.size());
  // With five left and two per hit, the exits leave three, then one; the next finds too few and
  // completes the tool with that one unopened.
  if (left >= 2 && left >= NumberOfobjectsOpenPerHit) {
    for (int i = 0; i < NumberOfobjectsOpenPerHit; ++i) {
      const int at = RandomInt(0, static_cast<int>(AvaliableObjets.size()));
      AvaliableObjets[at]->SetActive(true);
      AvaliableObjets.erase(AvaliableObjets.begin() + at);
    }
  } else {
    ToolWorkCompleted();
  }
  Play(SoapSound);
  if (particle) {
    Play(BubbleSound);
    particle->Play();
  }
  Fade(other, FadeIntensity, fadeLimitForSoap);
}

void NailCutter::OnTriggerBegin(Node& other) {
  if (!CanWork() || !Matches(other)) return;
  if (auto* body = other.Get<Body>()) {
    // Freed first, since a kinematic body does not answer to forces.
    body->kinematic = false;
    body->AddForce({RandomFloatIncluding(ForceOnX_Min, ForceOnX_Max) * speed,
                    RandomFloatIncluding(ForceOnY_Min, ForceOnY_Max) * speed},
                   Body::Axes::Own);
  }
  Play(NailCutSound);
  objectRender->image().picture = NailCutter_Close;
  CallAfter(AnimationTime, &NailCutter::Open);
  // Without its collider the piece cannot be touched, and so counted, again.
  if (auto* collider = other.Get<Collider>()) collider->SetEnabled(false);
  if (auto* remover = other.Get<DestoryMe>()) remover->SetEnabled(true);
  Buzz();
  CheckMyCount();
}

void NailCutter::CheckMyCount() {
  ++CurrentCount;
  if (CurrentCount == TotalCount) ToolWorkCompleted();
}

void Trimmer::OnTriggerBegin(Node& other) {
  if (!CanWork() || !Matches(other)) return;
  if (Particals) {
    Node& puff = Particals();
    PlayEffect(Ref(puff), other.Position());
    puff.Destroy(ParticalsLife);
  }
  Buzz();
  StartRoutine(&Trimmer::Remove, Ref(other));
}

// Mended: once the count is out the trimmer completes once, however many removals are pending.
Routine Trimmer::Remove(Ref<Node> hair) {
  co_await Seconds(DeclayInParticals);
  // A hair touched again during the delay has several removals pending; the first hides it, so the
  // rest do not count it twice.
  if (hair && hair->IsActive()) {
    Play(HairCut);
    hair->SetActive(false);
    --TotalObjectCount;
  }
  if (TotalObjectCount <= 0 && !IsCompleted()) {
    // Closes CanWork for the other tools too, since they read the same flag from the running
    // level.
    if (LevelFlow* flow = LevelFlow::Running()) flow->toolCanWork = false;
    LogDebug("TOTALLLLL OBJECT COUNT TRIMMERRRR: {}", TotalObjectCount);
    ToolWorkCompleted();
  }
}

void Trimmer::OnUpdate() {
  if (PointerHeld() && Animation_Work && CanWork()) {
    running_ = true;
    Play(Machine_On_OFF);
    if (MachineSound && !MachineSound->IsPlaying()) MachineSound->Play();
    CallAfter(AnimationTime, &Trimmer::SwapPicture);
  } else if (running_ && !PointerHeld()) {
    running_ = false;
    Play(Machine_On_OFF);
    if (MachineSound) MachineSound->Stop();
  }
}

void Trimmer::SwapPicture() {
  Image& image = objectRender->image();
  image.picture = image.picture == sprite1 ? sprite2 : sprite1;
}

void DestoryMe::OnEnable() {
  // With no target set, the node removes itself once the wait is over.
  if (!myObject) myObject = Ref(node());
  myObject->Destroy(WaitForSeconds);
}

}  // namespace hyper
