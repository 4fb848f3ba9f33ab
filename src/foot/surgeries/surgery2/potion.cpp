#include "foot/surgeries/surgery2/potion.h"

#include "foot/shell/keys.h"
#include "foot/shell/selection_script.h"
#include "foot/shell/sound_controller_foot.h"

namespace foot {

void G2PotionBottle::PanelAnimation() {
  if (isClicked) return;
  isClicked = true;
  StartRoutine(&G2PotionBottle::PanelActive);
  rand = RandomInt(0, 2);
  (rand == 1 ? bar2 : bar1)->SetActive(true);
  const auto& ingredients = rand == 1 ? potion2ingredients : potion1ingredients;
  SwitchCollider(*ingredients.front(), true);
  for (const Ref<Node>& ingredient : ingredients) ingredient->Add<Body>();
}

void G2PotionBottle::OnContact(Node& other) {
  if (other.tag != "Potion") return;
  SwitchCollider(other, false);
  Freeze();
  PanelAnimation();
}

namespace {

// From the veil's start until the view has turned and the steps after it may go on.
constexpr float kTableFadeSeconds = 0.55f;

}  // namespace

Routine FadeTable(Ref<Node> table, bool in) {
  co_await Seconds(ViewVeil::kEachWay);
  table->SetActive(in);
  co_await Seconds(kTableFadeSeconds - ViewVeil::kEachWay);
}

Routine G2PotionBottle::PanelActive() {
  veil->Dim();
  co_await FadeTable(potionPanel, true);
  co_await Seconds(1);
  MoveTo(node(), FinalPos, Linear(kHomeSeconds));
}

// On the bottle, which stays when the table goes.
void G2PotionBottle::CloseTable(Ref<Node> dropper) {
  StartRoutine(&G2PotionBottle::TableAway, dropper);
}

Routine G2PotionBottle::TableAway(Ref<Node> dropper) {
  // A moment to see the bowl empty and the bottle full.
  co_await Seconds(1);
  veil->Dim();
  co_await FadeTable(potionPanel, false);
  // In the open bottle, taller than the basin, the dropper would stand over the table's edge: it
  // comes once the table has gone.
  dropper->image().SetEnabled(true);
  // The dropper may be taken once the room is clear again, never under the veil.
  co_await Seconds(ViewVeil::kSeconds - kTableFadeSeconds + 0.05f);
  dropper->tag = kUntagged;
}

void G2PotionMakingScript::OnTriggerBegin(Node& other) {
  struct Ingredient {
    std::string_view tag;
    Ref<Particles> G2PotionMakingScript::*particles;
    Ref<Node> G2PotionMakingScript::*unlocks;
  };
  const std::array<Ingredient, 6> kIngredients{{
      {"Onion", &G2PotionMakingScript::onionParticle, &G2PotionMakingScript::lavander},
      {"Lavander", nullptr, nullptr},
      {"Mint", &G2PotionMakingScript::mintParticle, nullptr},
      {"Coriander", &G2PotionMakingScript::corianderParticle, &G2PotionMakingScript::lime},
      {"Lemon", &G2PotionMakingScript::lemonParticle, &G2PotionMakingScript::rose},
      {"Rose", &G2PotionMakingScript::roseParticle, nullptr},
  }};
  const auto found = std::ranges::find(kIngredients, other.tag, &Ingredient::tag);
  if (found == kIngredients.end()) return;
  const int number = static_cast<int>(found - kIngredients.begin());
  if (bowlFront) bowlFront->BringToFront();
  SwitchCollider(other, false);
  other.tag = shell::kNotMoveTag;
  const bool last = --count == 0;
  if (found->tag == "Lavander") {
    other.image().SetEnabled(false);
    // Hidden meanwhile where the sprig stands in the bowl, so that it is seen there once it has
    // dripped, never back over the bowl.
    other.SetLocalPosition({18, 106, 0});
    lavanderOnPotionBottle->SetActive(true);
    StartRoutine(&G2PotionMakingScript::LavanderDropAnimation, Ref(other), last);
    return;
  }
  other.SetLocalPosition({-0.7f, -157, 0});
  (this->*found->particles)->Play();
  if (found->unlocks) SwitchCollider(*(this->*found->unlocks), true);
  StartRoutine(&G2PotionMakingScript::PotionImageChange, number, Ref(other), last);
}

Routine G2PotionMakingScript::LavanderDropAnimation(Ref<Node> lavender, bool last) {
  co_await Seconds(1);
  lavanderOnPotionBottle->Require<RotationTweener>().PlayForward();
  co_await Seconds(0.3f);
  lavanderDrop->SetActive(true);
  lavanderDrop->Require<PositionTweener>().PlayForward();
  Sounds().DropSound();
  co_await Seconds(0.3f);
  lavanderDrop->SetActive(false);
  StartRoutine(&G2PotionMakingScript::PotionImageChange, 1, lavender, last);
  co_await Seconds(0.5f);
  lavanderOnPotionBottle->SetActive(false);
  // It stays leaning on the rim as the sprig lay.
  lavender->SetLocalRotation(lavanderOnPotionBottle->LocalRotation());
  lavender->image().SetEnabled(true);
  MoveTo(*lavender, {18, 106, 0}, Linear(0.5f));
  lavenderInTheBowl_ = true;
  co_await Seconds(0.5f);
  SwitchCollider(*mint, true);
  lavender->tag = "Lavander";
}

Routine G2PotionMakingScript::PotionImageChange(int number, Ref<Node> ingredient, bool last) {
  co_await Seconds(1.5f);
  if (ingredient->tag != "Lavander") {
    ingredient->Require<PositionTweener>().PlayForward();
    ingredient->Require<ScaleTweener>().PlayForward();
  }
  co_await Seconds(0.5f);
  potionImage->SetEnabled(true);
  potionImage->picture = potions[number];
  ticks[number]->SetEnabled(true);
  // Only the third ingredient's turn ends the mixing, however quickly the three were dropped.
  if (!last) co_return;
  // Brewed: the sprig that leant in the bowl is stirred in with the rest, and the bottle is
  // uncorked for the potion.
  if (lavenderInTheBowl_ && lavander) {
    ScaleTo(*lavander, Vec3{0, 0, 1}, {.time = 0.4f, .ease = Ease::InBack, .local = true});
  }
  bottle->tag = shell::kNotMoveTag;
  bottle->image().picture = bottleWithoutCap;
  bottle->image().SetNativeSize();
  StartRoutine(&G2PotionMakingScript::Pour, number);
}

Routine G2PotionMakingScript::Pour(int number) {
  constexpr float kTip = 0.25f;
  constexpr int kStreamFrames = 6, kPourFrames = 60;
  // Where the potion stands in the bottle once it is all in: the bottle's lower part.
  constexpr float kFullBottle = 0.47f;
  const int recipe = g2PotionBottle->rand != 0 ? 1 : 0;
  // Tipped to the right on the foot of its right side, which stays on the counter, its lip over
  // the bottle's neck.
  constexpr float kTipDegrees = -20;
  const Vec2 foot{100, -58};
  const float a = glm::radians(kTipDegrees);
  const Vec2 turned{foot.x * std::cos(a) - foot.y * std::sin(a),
                    foot.x * std::sin(a) + foot.y * std::cos(a)};
  const Vec3 upright = node().LocalPosition();
  const Vec3 tippedAt = upright + Vec3{foot.x - turned.x, foot.y - turned.y, 0};
  for (Node* tipped : {&node(), bowlFront.get()}) {
    if (!tipped) continue;
    RotateTo(*tipped, {0, 0, kTipDegrees}, {.time = kTip, .ease = Ease::OutCubic, .local = true});
    MoveTo(*tipped, tippedAt, {.time = kTip, .ease = Ease::OutCubic, .local = true});
  }
  co_await Seconds(kTip);
  Sounds().DropSound();
  pour->picture = pours[recipe];
  pour->fill = Fill::FromTop;
  pour->SetFillAmount(0);
  pour->SetEnabled(true);
  for (int frame = 1; frame <= kStreamFrames; ++frame) {
    pour->SetFillAmount(static_cast<float>(frame) / kStreamFrames);
    co_await NextFrame();
  }
  // The bowl empties as the bottle fills from the bottom.
  potionBottle->picture = bottlePotions[number];
  potionBottle->fill = Fill::FromBottom;
  potionBottle->SetFillAmount(0);
  potionBottle->SetEnabled(true);
  Node& surface = potionImage->node();
  const Vec3 full = surface.LocalScale();
  for (int frame = 1; frame <= kPourFrames; ++frame) {
    const float share = static_cast<float>(frame) / kPourFrames;
    potionBottle->SetFillAmount(share * kFullBottle);
    surface.SetLocalScale(full * (1 - 0.6f * share));
    potionImage->color.a = 1 - share;
    co_await NextFrame();
  }
  potionImage->SetEnabled(false);
  potionBottle->SetFillAmount(1);
  // The last of the stream falls into the bottle.
  pour->fill = Fill::FromBottom;
  for (int frame = kStreamFrames - 1; frame >= 0; --frame) {
    pour->SetFillAmount(static_cast<float>(frame) / kStreamFrames);
    co_await NextFrame();
  }
  pour->SetEnabled(false);
  for (Node* tipped : {&node(), bowlFront.get()}) {
    if (!tipped) continue;
    RotateTo(*tipped, {0, 0, 0}, {.time = kTip, .ease = Ease::InOutSine, .local = true});
    MoveTo(*tipped, upright, {.time = kTip, .ease = Ease::InOutSine, .local = true});
  }
  dropper->image().picture = droppers[recipe];
  dropper->ChildAt(0).image().picture = drops[recipe];
  g2PotionBottle->CloseTable(dropper);
}

void G2DropperScript::OnContact(Node& other) {
  if (other.tag != "Foot") return;
  foot = other;
  for (const Ref<Node>& hint : hints) HintController::SwitchImage(*hint, false);
  SwitchCollider(other, false);
  Freeze();
  StartRoutine(&G2DropperScript::DropperAnimation);
}

Routine G2DropperScript::DropperAnimation() {
  MoveTo(node(), Vec3(onFoot), Linear(0.5f));
  co_await Seconds(0.5f);
  node().Require<RotationTweener>().PlayForward();
  co_await Seconds(0.5f);
  hintToClick->SetActive(true);
  isClick = true;
}

void G2DropperScript::OnClick() {
  if (isClick) StartRoutine(&G2DropperScript::BoolEnable);
}

Routine G2DropperScript::BoolEnable() {
  isClick = false;
  // The tap hand waits while the drop falls, and comes back only once the dropper may be tapped.
  hintToClick->SetActive(false);
  drop->image().SetEnabled(true);
  drop->Require<ScaleTweener>().PlayForward();
  co_await Seconds(0.5f);
  drop->Require<PositionTweener>().PlayForward();
  Sounds().DropSound();
  co_await Seconds(0.5f);
  gameManager->EnableParticle(drop);
  drop->image().SetEnabled(false);
  gameManager->Sparkles().SetParent(*foot);
  Sounds().FinishParticlesSound("");
  if (count == 1) StartRoutine(&G2DropperScript::HomeAfterTheLastDrop);
  co_await Seconds(1);
  drop->Require<ScaleTweener>().PlayReverse();
  drop->Require<PositionTweener>().PlayReverse();
  co_await Seconds(1);
  isClick = true;
  if (count > 1) hintToClick->SetActive(true);
  if (count-- == 1) StartRoutine(&G2DropperScript::FinishTool);
}

Routine G2DropperScript::HomeAfterTheLastDrop() {
  Cheer();
  node().Require<RotationTweener>().PlayReverse();
  co_await Seconds(0.4f);
  MoveTo(node(), FinalPos, Linear(kHomeSeconds));
  // Nothing is left to do: the basin takes the dropper and the bottle away at once, rather than
  // waiting with them under the laughing patient.
  co_await Seconds(kHomeSeconds + kRestsInTheBasin);
  toolController->TrayReverseAnimation();
}

Routine G2DropperScript::FinishTool() {
  // The last drop has soaked in: the patient smiles at once.
  Cheer();
  isClick = false;
  hintToClick->SetActive(false);
  Freeze();
  node().Require<RotationTweener>().PlayReverse();
  co_await Seconds(1);
  MoveTo(node(), FinalPos, Linear(kHomeSeconds));
  levelCompletePopup->LastPopUpScaleUp();
  Mark(3);
  SelectionScript::RemovePreviousPatient();
}

void ItemsDrag::BeginDrag() {
  if (IsFrozen() || IsHeld()) return;
  ItemPos = node().LocalPosition();
  if (returnsToDragStart_) {
    FinalPos = ItemPos;
  } else {
    node().BringToFront();
    node().Parent()->BringToFront();
  }
  TakeUp();
}

void ItemsDrag::EndDrag() {
  if (!IsFrozen() && IsHeld()) MoveTo(node(), FinalPos, Linear(glideSeconds_));
  LetGo();
}

}  // namespace foot
