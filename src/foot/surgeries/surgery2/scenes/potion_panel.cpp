#include "foot/surgeries/surgery2/potion.h"
#include "foot/surgeries/surgery2/scenes/layout.h"
#include "kit/kit.h"

namespace foot::surgery2 {
namespace {

constexpr Vec2 kBowl{0, -230};
// A little way inside the mouth of the bottle in the basin, on the stage, where the stream ends.
constexpr Vec2 kBottleMouth{150, -575};
// Where an ingredient is let go into the bowl, in the frame of the ingredients.
constexpr Vec2 kIntoBowl{-0.7f, -157};
// Where the lavender stands in the bowl, in the bowl's frame, once it is dropped in.
constexpr Vec2 kSprigInBowl{62, 36};
// How far it leans on the bowl's rim once dropped in, its stem in the potion and its flowers
// resting over the rim.
constexpr float kSprigLean = -52;
constexpr const char* kNames[6] = {"Onion", "Lavander", "Mint", "Coriander", "Lemon", "Rose"};
constexpr const char* kPictures[6] = {"onion", "lavender", "mint", "coriander", "lemon", "rose"};

// The recipe's card: its three ingredients, each with a tick that comes when it is in.
Node& AddBar(Node& panel, std::string name, int first, std::array<Ref<Image>, 6>& ticks) {
  Node& bar = panel.Sprite(std::move(name), Art("recipe_bar")).At(0, 520).Scaled(0.75f).Hidden();
  for (int i = 0; i < 3; ++i) {
    Node& icon = bar.Sprite(fmt::format("Needs{}", kNames[first + i]), Art(kPictures[first + i]))
                     .At(static_cast<float>(i - 1) * 180, 0)
                     .Scaled(0.6f);
    Image& tick = icon.Sprite("Tick", Art("tick")).At(60, -50).Scaled(1 / 0.6f).image();
    tick.SetEnabled(false);
    ticks[first + i] = tick;
  }
  return bar;
}

}  // namespace

PotionPanel AddPotionPanel(Node& stage) {
  Node& root = stage.Sprite("PotionPanel", Art("panel")).Hidden();
  std::array<Ref<Image>, 6> ticks;
  Node& bar1 = AddBar(root, "Recipe1", 0, ticks);
  Node& bar2 = AddBar(root, "Recipe2", 3, ticks);
  Node& bowl = root.Sprite("Bowl", Art("bowl")).At(kBowl).BoxTrigger({240, 120}, {0, 60});
  Image& potion = bowl.Sprite("Potion", {}).At(0, 20).image();
  potion.SetEnabled(false);
  // The dropped sprig falls into the bowl where the used lavender then stays, beside what hangs
  // over the bowl's middle, and tips over onto the rim, its drop falling from its flowers into the
  // potion.
  Node& sprig = bowl.Sprite("SprigOverBowl", Art("lavender")).At(kSprigInBowl).Turned(-12).Hidden();
  sprig.Add<RotationTweener>(Vec3{0, 0, -12}, Vec3{0, 0, kSprigLean},
                             TweenerOptions{.time = 0.3f, .ease = Ease::OutBack, .enabled = false});
  Node& drop = bowl.Sprite("LavenderDrop", Art("lavender_drop")).At(112, 86).Hidden();
  drop.Add<PositionTweener>(Vec3{112, 86, 0}, Vec3{96, 26, 0},
                            TweenerOptions{.time = 0.3f, .enabled = false});
  std::array<Ref<Particles>, 6> bursts;
  for (int i = 0; i < 6; ++i) {
    Particles& burst = kit::SparkleBurst(bowl, fmt::format("{}Burst", kNames[i]));
    burst.node().At(0, 80).Scaled(1.5f);
    bursts[i] = burst;
  }

  // The ingredients hang in a frame whose point kIntoBowl lies just over the bowl.
  Node& shelf = root.Child("Ingredients").At(kBowl + Vec2{0, 110} - kIntoBowl);
  std::vector<Ref<Node>> recipes[2];
  // The lavender, once it has dripped into the bowl, goes back to its own place, (18, 106) in its
  // frame: a frame of its own puts that place in the bowl, where the used sprig then stays.
  const Vec2 lavenderFrame = kBowl + kSprigInBowl - Vec2{18, 106};
  Node& lavenderShelf = root.Child("LavenderShelf").At(lavenderFrame);
  for (int i = 0; i < 6; ++i) {
    const int recipe = i / 3;
    const bool lavender = i == 1;
    Node& frame = lavender ? lavenderShelf : shelf;
    // From the panel's frame into the item's.
    const Vec2 shift = lavender ? shelf.LocalPosition().xy() - lavenderFrame : Vec2{0, 0};
    const Vec2 place =
        Vec2{recipe == 0 ? -320.f : 320.f, 360.f - static_cast<float>(i % 3) * 210} + shift;
    Node& item = frame.Sprite(kNames[i], Art(kPictures[i])).At(place).Tagged(kNames[i]);
    item.BoxTrigger({110, 110}).WithHitArea({170, 170});
    item.Require<Collider>().SetEnabled(false);
    item.Add<PositionTweener>(Vec3(kIntoBowl + shift), Vec3(kIntoBowl + shift + Vec2{0, -120}),
                              TweenerOptions{.time = 0.5f, .enabled = false});
    item.Add<ScaleTweener>(Vec3{1, 1, 1}, Vec3{0.3f, 0.3f, 1},
                           TweenerOptions{.time = 0.5f, .enabled = false});
    ItemsDrag& drag =
        recipe == 0 ? static_cast<ItemsDrag&>(item.Add<ItemsDrag>()) : item.Add<ItemsDrag1>();
    drag.FinalPos = place;
    PointerEvents& pointer = item.Pointer();
    pointer.onBeginDrag.Add(drag, &ItemsDrag::BeginDrag);
    pointer.onDrag.Add(drag, &ItemsDrag::Drag);
    pointer.onEndDrag.Add(drag, &ItemsDrag::EndDrag);
    recipes[recipe].push_back(item);
  }
  // The bowl's near wall over what is in it, so that the sprig stands in the bowl and what is
  // dropped in sinks behind its rim.
  Node& front = root.Sprite("BowlFront", Art("bowl_front")).At(kBowl);
  // From the tipped bowl's lip into the bottle's mouth, which is drawn over its end.
  Image& pour = root.Sprite("Pour", {}).At(kBottleMouth).image();
  pour.SetEnabled(false);
  return {.root = root,
          .bowl = bowl,
          .bar1 = bar1,
          .bar2 = bar2,
          .onionRecipe = recipes[0],
          .corianderRecipe = recipes[1],
          .ticks = ticks,
          .potion = potion,
          .sprig = sprig,
          .sprigDrop = drop,
          .bursts = bursts,
          .bowlFront = front,
          .pour = pour};
}

}  // namespace foot::surgery2
