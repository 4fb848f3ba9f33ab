/*
 * Sets up two steps of the check-up, the injection and the gown. Both put a trigger target on the
 * patient, hand it to a tool in the given holder, and hook the patient's reaction to the tool's
 * landing. The injection has a second stage: a close-up beside the patient, where each press goes
 * to SP_Injection::InjectionClick. The gown's target hangs inside the patient's own picture
 * instead of on the room's onPatient layer.
 */
#include "heart/selection_angina/scenes/stations.h"
#include "heart/selection_angina/tools/sp_cloth.h"
#include "heart/selection_angina/tools/sp_injection.h"

namespace heart {
namespace {

// The whole close-up is the plunger's button.
void AddSyringeCloseUp(const CheckUpRoom& room, SP_Injection& syringe) {
  // Beside her, below the bun of her hair and clear of her face.
  Node& closeUp = room.machines.Child("SyringeFrame")
                      .At(262, 30)
                      .Sprite("Plunger", "heart/checkup/syringe_panel")
                      .At(SP_Injection::kPopupAway)
                      .Scaled(0.8f);
  syringe.injection_popup = closeUp;
  Event& pressed = closeUp.Pointer().onDown;
  pressed.Add(syringe, &SP_Injection::InjectionClick);

  Node& barrel = closeUp.Sprite("Barrel", "heart/checkup/syringe_barrel").At(0, 12).Scaled(0.88f);
  syringe.medicine = barrel.Sprite("Medicine", "heart/checkup/syringe_medicine")
                         .At(0, 150)
                         .Scaled(1, SP_Injection::kMedicineFull);
  syringe.piston =
      barrel.Sprite("Piston", "heart/checkup/syringe_piston").At(SP_Injection::kPistonFull);
  barrel.Sprite("Glass", "heart/checkup/syringe_glass");

  // A child of the piston, so the hand keeps its place on the plunger wherever that goes. It shows
  // once the needle has landed, and the manager's step event hides it again.
  Node& hand = AddTapHint(*syringe.piston, "PressHint").At(-16, -122).Scaled(0.8f).Hidden();
  syringe.onLanded.Add(hand, &Node::SetActive, true);
  room.manager.onStepDone.Add(hand, &Node::SetActive, false);
}

}  // namespace

void AddSyringe(const CheckUpRoom& room, int holder) {
  const ToolLook look{"Syringe", "heart/checkup/syringe_tray", "heart/checkup/syringe_held",
                      TipFor(SP_Injection::kLanding)};
  Node& target = room.onPatient.Child(SP_Injection::kTarget).At(kUpperArm).CircleTrigger(56);
  // Present from the start but at scale 0, so no plaster is seen on the arm yet.
  target.Sprite("Mark", "heart/checkup/plaster").Scaled(0);

  auto& syringe = AddTool<SP_Injection>(room.manager, holder, look, target);
  AddSyringeCloseUp(room, syringe);
  WinceOn(syringe.onLanded, room);
}

void AddGown(const CheckUpRoom& room, int holder) {
  const ToolLook look{"Gown", "heart/checkup/gown_tray", "heart/checkup/gown_held"};
  // Among the patient's own layers: over the clothes, and under the blanket and the head.
  Node& child = room.face.node();
  // The result is dereferenced unchecked, so the patient's face node must have a descendant named
  // Body, with an image for ch_img below.
  Node& clothes = *child.Descendant("Body");
  Node& target = clothes.Child(SP_Cloth::kTarget).At(kit::kChest).BoxTrigger({200, 160});
  Node& worn = target.Child("WornGown").Hidden();
  // The target sits at kit::kChest within Body, and the shift back by the same amount cancels it.
  // The gown picture thus shares Body's origin and lines up with the patient's other pictures.
  worn.Sprite("Picture", kit::PatientPicture(room.patient, "gown")).At(-kit::kChest);

  auto& gown = AddTool<SP_Cloth>(room.manager, holder, look, target);
  gown.ch_img = clothes.image();
  gown.onLanded.Add(room.face, &kit::PatientFace::React, kit::Mood::Calm, 1.8f);
}

}  // namespace heart
