/*
 * Sets up the tools that put the patient to sleep and make the cut: a syringe, then a marker, a
 * scalpel and a tissue. The last three work on line pictures gathered under one node, and each is
 * handed the ones it needs. What follows a tool is wired as listeners on its events, so finishing
 * the syringe brings sleep and finishing the tissue opens the chest.
 */
#include "heart/transplant/scenes/station_parts.h"
#include "heart/transplant/scenes/stations.h"
#include "heart/transplant/tools/hs_injection.h"
#include "heart/transplant/tools/hs_tissue.h"
#include "heart/transplant/tools/line_tools.h"

namespace heart {
namespace {

// Empty, and hanging from the top of the incision.
Image& AddLine(Node& parent, const char* name, std::string_view art) {
  Image& line = parent.Sprite(name, Art(art)).At(0, kIncisionTop).image();
  line.SetFillAmount(0).fill = Fill::FromTop;
  return line;
}

// A hand that strokes downwards from the tool's handle.
Node& AddStrokeHint(Node& parent) {
  Node& hint = parent.Child("StrokeHint").Hidden();
  kit::HintArrow(hint, -90).At(-150, -30);
  // Restart sends the hand from y -200 straight back to -30, so it never strokes upwards.
  kit::HintHand(hint, "StrokeHand")
      .Add<PositionTweener>(Vec2{40, -30}, Vec2{40, -200},
                            TweenerOptions{.time = 1, .loop = Loop::Restart});
  return hint;
}

// The target sits at the top of the cut, where the line begins to fill. The stroke hint hangs on
// the chest instead of on the target, so the stretch that AddIncision gives the marker's target
// does not reach it.
template <class Tool>
Tool& AddLineTool(const OperatingRoom& room, int holder, const ToolLook& look) {
  Node& start = room.onChest.Child(Tool::kTarget).At(0, kIncisionTop).BoxTrigger({110, 90});
  Tool& tool = AddTool<Tool>(room.manager, holder, look, start);
  tool.Hint_Pointer = AddMark(start, 52);
  tool.hint = AddStrokeHint(room.onChest);
  return tool;
}

}  // namespace

void AddAnaesthetic(const OperatingRoom& room, int holder) {
  Node& shoulder =
      room.onChest.Child(HS_Injection::kTarget).At(kInjectionPlace).BoxTrigger({110, 110});
  Node& plaster = shoulder.Sprite("Plaster", Art("plaster")).Hidden();
  const ToolLook look = LookOf("Syringe", "syringe", TipFor(HS_Injection::kLanding));
  auto& syringe = AddTool<HS_Injection>(room.manager, holder, look, shoulder);
  syringe.hints = {AddMark(shoulder, 56)};
  syringe.piston =
      syringe.moving_tool->Sprite("Piston", Art("piston")).At(HS_Injection::kPistonRest);
  syringe.moving_tool->Sprite("Scale", Art("syringe_scale"));
  syringe.Inject_Hint = AddTapHint(room.onChest, {-251, -45});
  syringe.node().Pointer().onDown.Add(syringe, &HS_Injection::InjectionClick);

  // The dream is inactive for a patient who starts awake, and the plaster is hidden above; both
  // wait for onDone, while landing brings only a reaction of the face.
  syringe.onLanded.Add(room.face, &kit::PatientFace::React, kit::Mood::Ouch, 1.f);
  syringe.onDone.Add(room.face, &kit::PatientFace::SetMood, kit::Mood::Asleep);
  syringe.onDone.Add(room.dream, &Node::SetActive, true);
  syringe.onDone.Add(plaster, &Node::SetActive, true);
}

// Takes three holders in a row: with firstHolder 1 the marker gets 1, the scalpel 2 and the tissue
// 3.
void AddIncision(const OperatingRoom& room, int firstHolder) {
  Node& lines = room.onChest.Child("Lines");
  Image& drawn = AddLine(lines, "MarkerLine", "marker_line");
  Image& cut = AddLine(lines, "Cut", "cut_line");
  Image& blood = AddLine(lines, "Blood", "blood_line");

  auto& marker = AddLineTool<HS_Marker>(room, firstHolder,
                                        LookOf("Marker", "marker", TipFor(HS_Marker::kLanding)));
  marker.markerline_img = drawn;
  marker.node().Pointer().onDrag.Add(marker, &HS_Marker::Marker_Drag);
  // Stretched, so that the marker's steps add up to the length of the cut.
  room.onChest.Descendant(HS_Marker::kTarget)->Scaled(2 * kIncisionTop / HS_Marker::kLineLength);

  auto& scalpel = AddLineTool<HS_Knife>(
      room, firstHolder + 1, LookOf("Scalpel", "scalpel", TipFor(HS_Knife::kLanding), 56));
  // The tissue below gets this same image, so both tools share one picture of blood.
  scalpel.blood_image = blood;
  scalpel.cut_image = cut;
  scalpel.node().Pointer().onDrag.Add(scalpel, &HS_Knife::KnifeDrag);
  scalpel.onDone.Add(drawn, &Image::SetEnabled, false);

  // Centred on the middle of the cut and 2 * 287 = 574 high, so it spans the cut from end to end.
  Node& wound = room.onChest.Child(HS_Tissue::kTarget).BoxTrigger({20, 2 * kIncisionTop});
  auto& tissue =
      AddTool<HS_Tissue>(room.manager, firstHolder + 2, LookOf("Tissue", "tissue", {}), wound);
  tissue.blood_img = blood;
  tissue.bloodytissue_img = tissue.moving_tool->Sprite("Stain", Art("tissue_stain")).image();
  tissue.ProgressBar = room.canvas.Descendant("ProgressBar")->Require<SP_Bar>();
  Node& rub = room.onChest.Child("RubHint").Hidden();
  kit::HintArrow(rub, 180).At(-190, 0);
  kit::HintArrow(rub, 0).At(190, 0);
  tissue.hints = {rub};
  tissue.onDone.Add(lines, &Node::SetActive, false);
  tissue.onDone.Add(room.opening, &ChestOpening::Open);
}

}  // namespace heart
