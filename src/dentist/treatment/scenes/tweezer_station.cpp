#include "dentist/treatment/scenes/tweezer_station.h"

#include "dentist/treatment/scenes/stations.h"
#include "dentist/treatment/tools/tweezers.h"
#include "kit/kit.h"

namespace dentist {
namespace {

struct Piece {
  Vec2 at;
  float degrees;
};

template <class Tool, class Tray>
void AddTweezers(const TreatmentRoom& room, Vec2 place, const std::string& thing,
                 const std::array<Piece, 3>& pieces) {
  const std::string art = "dentist/debris/" + thing;
  Tweezers& tweezers = AddTrayTool<Tool>(
      room, place,
      {"Tweezers", art + "_tweezers_tray", art + "_tweezers", art + "_tweezers_full", {-50, 87}});

  Node& dish = AddDish(room, "Dish").Tagged(tweezers.trayTag).BoxTrigger({200, 80});
  tweezers.tray = dish.Add<Tray>();

  Node& stuck = AddTroubles(room, tweezers.Index());
  tweezers.hint = AddRings(room, {pieces[0].at, pieces[1].at, pieces[2].at});
  for (int i = 0; i < 3; ++i) {
    Node& piece = stuck.Sprite(std::to_string(i + 1), art).At(pieces[i].at);
    kit::Sway(piece.Turned(pieces[i].degrees).Tagged(tweezers.pieceTag).BoxTrigger({56, 56}), 5);
    tweezers.pieceHints[i] = tweezers.hint->ChildAt(i);
    tweezers.tray->leaves[i] =
        dish.Sprite("InDish", art).At(56 * (i - 1), i == 1 ? -10 : 0).Scaled(0.8f).Hidden();
  }

  // Among the pieces' rings and first of them, so that while a piece is carried only the dish's
  // ring shows: one hint at a time. It waits where the dish comes to rest, and is drawn only once
  // the dish is there: the first grip sends for the dish, which takes a moment to slide in.
  Node& dishRing = kit::TargetRing(*tweezers.hint, "DishRing", 70).At(kDishPlace).Hidden();
  dishRing.SetSiblingIndex(0);
  Node& drawnRing = dishRing.ChildAt(0).Hidden();
  dish.Require<PositionTweener>().onFinished.Add(drawnRing, &Node::SetActive, true);
  tweezers.onWorkBegun.Add(dishRing, &Node::SetActive, true);
  tweezers.onDropped.Add(dishRing, &Node::SetActive, false);
  tweezers.onDropped.Add(kit::SparkleBurst(dish), &Particles::Play);
  // With their last piece in, they are done: their place in the tray shows them at once, ticked,
  // while they fade where they stand and go home unseen. The tray is never left without them.
  Node& done =
      BarOf(room, tweezers.Index()).Sprite("TweezersAtRest", art + "_tweezers_tray").At(place);
  done.SetSiblingIndex(tweezers.node().SiblingIndex());
  done.SetActive(false);
  tweezers.onDropped.Add([tweezers = Ref(tweezers), done = Ref(done), manager = Ref(room.manager)] {
    if (tweezers->leafCount < std::ssize(tweezers->pieceHints)) return;
    done->SetActive(true);
    manager->TickOff(tweezers->Index());
  });
  tweezers.finishParticle = AddFinishParticle(room.effects, kMouthMiddle, {440, 340});
  ReactTo(tweezers.onWorkBegun, room, kit::Mood::Worried, 0.7f);
  ReactTo(tweezers.onDropped, room, kit::Mood::Calm);
  tweezers.onWorkDone.Add(room.mouth.face, &PatientMood::SetMood, kit::Mood::Happy);
  // The last piece out is the level's end: his mouth is dry from then on.
  DryMouthOn(tweezers.onWorkDone, room);
  AddGuideHand(room.effects, tweezers, tweezers.pieceTag);
  AddGuideHand(room.effects, tweezers.node(), tweezers.trayTag,
               [tweezers = Ref(tweezers)] { return tweezers->IsCarrying(); });
}

}  // namespace

void AddLeafTweezers(const TreatmentRoom& room, Vec2 place) {
  AddTweezers<TweezerLeafTool, LeafDirtTray>(
      room, place, "leaf", {{{{-92, 30}, 170}, {{156, 22}, -90}, {{92, -168}, 10}}});
}

void AddWoodTweezers(const TreatmentRoom& room, Vec2 place) {
  AddTweezers<TweezerWoodTool, WoodDirtTray>(
      room, place, "splinter", {{{{-156, 26}, 200}, {{88, 34}, 240}, {{146, -166}, 50}}});
}

}  // namespace dentist
