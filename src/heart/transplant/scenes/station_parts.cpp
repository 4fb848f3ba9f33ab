/*
 * Builds pieces for the operation scenes: picture paths, hint rings, a tapping hand, groups of
 * spots and the wiring of a dispenser. Hints start hidden; what is set here is their look and the
 * rule for which one is seen. AddSpots() ties much of this together, with a done picture and a
 * ring at each place, and a component on the group that picks the ring to show.
 */
#include "heart/transplant/scenes/station_parts.h"

namespace heart {
namespace {

// Of the marks, only the first that is still shown shows: one hint at a time, however many places
// are left.
class OneMarkAtATime final : public Component {
 public:
  Nodes marks;

 private:
  void OnLateUpdate() override {
    bool shown = false;
    for (const Ref<Node>& mark : marks) {
      // A spot that has had its turn keeps its mark, with the picture off.
      if (!mark || !mark->IsActive() || !mark->image().IsEnabled()) continue;
      CanvasGroup* group = mark->Get<CanvasGroup>();
      if (!group) group = &mark->Add<CanvasGroup>();
      // Alpha hides a mark without touching the active and enabled states that this loop reads, so
      // the next mark takes over once the first is put out.
      group->alpha = shown ? 0 : 1;
      shown = true;
    }
  }
};

}  // namespace

Picture Art(std::string_view name) { return fmt::format("heart/transplant/{}", name); }

ToolLook LookOf(std::string name, std::string_view art, Vec2 tip, float heldDegrees) {
  return {std::move(name),
          Art(fmt::format("{}_tray", art)),
          Art(fmt::format("{}_held", art)),
          tip,
          heldDegrees,
          16};
}

Node& AddMark(Node& parent, float radius) {
  constexpr float kDrawnRadius = 51;
  // The scale follows from the picture's own radius: 40 gives about 0.78, and the 30 that
  // AddSpots() passes about 0.59.
  Node& ring = parent.Sprite("Mark", Art("mark")).Scaled(radius / kDrawnRadius).Hidden();
  kit::Pulse(ring, 1.12f);
  kit::Spin(ring);
  return ring;
}

Node& AddTapHint(Node& parent, Vec2 place) {
  Node& hint = parent.Child("TapHint").At(place).Hidden();
  kit::HintHand(hint, "TapHand");
  return hint;
}

void AddTapGuide(Node& layer, Nodes hints) {
  kit::GuideHand& guide = kit::Guide(layer, 0.7f);
  guide.nextMove = [hints = std::move(hints)]() -> kit::GuideHand::Move {
    // Looked up afresh at each call, so the hand moves on when a hint is hidden; with none
    // showing, the move is empty.
    const auto shown =
        std::ranges::find_if(hints, [](const Ref<Node>& hint) { return hint->IsActive(); });
    if (shown == hints.end()) return {};
    return {shown->get()};
  };
}

Spots AddSpots(Node& parent, std::string name, std::string_view tag, std::span<const Vec2> places,
               const Picture& done) {
  Spots spots{parent.Child(name + "s"), {}};
  for (const Vec2 place : places) {
    Node& spot = spots.group.Child(name).At(place).Tagged(tag).BoxTrigger({64, 56});
    // Made before the mark, so that it is child 0, which the cutters, the clip and the needle
    // switch on in a spot.
    spot.Sprite("Finished", done).Hidden();
    spots.hints.push_back(AddMark(spot, 30));
  }
  spots.group.Add<OneMarkAtATime>().marks = spots.hints;
  return spots;
}

void WireDispenser(Dispenser& dispenser, Node& handedOut) {
  // Only what is handed out touches anything.
  dispenser.node().Require<Collider>().SetEnabled(false);
  dispenser.moving_tool = handedOut.WithBody().Hidden();
  PointerEvents& pointer = dispenser.node().Pointer();
  pointer.onBeginDrag.Add(dispenser, &Dispenser::BeginDrag);
  pointer.onDrag.Add(dispenser, &Dispenser::Drag);
  pointer.onEndDrag.Add(dispenser, &Dispenser::EndDrag);
}

}  // namespace heart
