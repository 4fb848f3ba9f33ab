/*
 * Builds the kitchen panel where toothpaste is made: ingredients are dragged from the shelf to the
 * bowl, then the spoon is pressed to stir them. Drags go to MoveObjects_Script, which holds the
 * bowl; the bowl holds the recipe and the stick; and the stick holds the brush and the panel.
 * Guide hands read the state of these parts to point at the next step. The recipe and the bowl
 * must exist before the shelf is stocked, and the bowl must have its stick before the guides are
 * added, since AddGuides reads it at once.
 */
#include "dentist/treatment/paste/bar_script.h"
#include "dentist/treatment/paste/move_objects_script.h"
#include "dentist/treatment/paste/particle_sort_layer_script.h"
#include "dentist/treatment/scenes/stations.h"
#include "kit/kit.h"

namespace dentist {
namespace {

constexpr Vec2 kBowl{-44, -230};
constexpr float kShelfHeight = 146;

std::string Art(const std::string& name) { return "dentist/paste/" + name; }

// Only the image is switched off; the node stays active, so its children and other components go
// on working.
Node& Unseen(Node& node) {
  node.image().SetEnabled(false);
  return node;
}

Node& AddBarPicture(Node& parent, const std::string& food, const char* tag) {
  return Unseen(parent.Sprite("BarPicture", Art(food)).Scaled(0.76f).Tagged(tag));
}

// What makes a thing an ingredient. Returns its picture for the bowl.
Node& MakeIngredient(Node& item, const std::string& food, const char* tag) {
  // The collider starts disabled. AddGuides takes an enabled one to mean that the recipe still
  // wants this ingredient.
  item.BoxTrigger({80, 80}).WithBody().Require<Collider>().SetEnabled(false);
  Node& heap = Unseen(item.Sprite("Heap", Art(food + "_heap")).Tagged(tag));
  item.Child("Falling").At(0, -40).Add<Particles>(ParticleStyle{.pictures = {Art(food + "_slice")},
                                                                .rate = 9,
                                                                .life = {0.45f, 0.5f},
                                                                .area = {40, 10},
                                                                .direction = {220, 320},
                                                                .speed = {60, 130},
                                                                .gravity = {0, -700},
                                                                .scale = {0.6f, 0.85f},
                                                                .spin = {-90, 90},
                                                                .followsNode = false,
                                                                .playOnEnable = false});
  return heap;
}

Node& AddShelfItem(Node& shelf, const char* name, const std::string& food, float x,
                   BowlCollider& bowl) {
  Node& item = shelf.Child("Row").Sprite(name, Art(food)).At(x, kShelfHeight);
  auto& mover = item.Tagged(kShelfObjectsTag).Add<MoveObjects_Script>();
  mover.returnPosition = item.LocalPosition();
  mover._BC = bowl;
  item.Pointer().onBeginDrag.Add(mover, &MoveObjects_Script::BeginDrag);
  item.Pointer().onDrag.Add(mover, &MoveObjects_Script::Drag);
  item.Pointer().onEndDrag.Add(mover, &MoveObjects_Script::EndDrag);
  return item;
}

// Returns the ingredients.
std::vector<Ref<Node>> StockShelf(Node& shelf, Bar_Script& recipe, BowlCollider& bowl) {
  bowl.Honey_Shelf = AddShelfItem(shelf, kHoneyShelf, "honey", -228, bowl);
  // For honey the ingredient is this stick inside the shelf item, not the shelf item itself as
  // with the vegetables, so the stick gets the collider and goes into the list.
  recipe.honey_stick = Unseen(bowl.Honey_Shelf->Sprite(kHoneyStick, Art("honey_stick")));
  recipe.honey_bowl = MakeIngredient(*recipe.honey_stick, "honey", "Honey");
  recipe.honey_bar = AddBarPicture(*bowl.Honey_Shelf, "honey", "Honey");

  std::vector<Ref<Node>> ingredients{recipe.honey_stick};
  float x = -228;
  for (const auto& [name, tag] : kVegetables) {
    std::string food = tag;
    // Picture names are the tags with a small first letter, as "Honey" would give "honey".
    food[0] = std::tolower(food[0]);
    // The step is added before x is used, so the first vegetable stands at -228 + 152 = -76, clear
    // of the honey at -228.
    Node& item = AddShelfItem(shelf, name, food, x += 152, bowl);
    AddBarPicture(item, food, tag);
    MakeIngredient(item, food, tag);
    ingredients.emplace_back(item);
  }
  return ingredients;
}

// Over the rim from where the stick waits, then round and round.
Keyframes Stirring(Vec3 start) {
  Keyframes keys{.position = {{0, start}, {0.3f, {150, 110}}}, .degrees = {{0, 0}}};
  for (int step = 0; step < 60; ++step) {
    // Eight steps of 45 degrees make a round in 8 * 0.125 = 1 s, and the last of the 60 keys falls
    // at 0.6 + 59 * 0.125 = 7.975 s.
    const float time = 0.6f + step * 0.125f, angle = step * glm::radians(45.f);
    keys.position.push_back({time, {70 * std::cos(angle), 22 * std::sin(angle)}, Ease::Linear});
    keys.degrees.push_back({time, 10 * std::cos(angle), Ease::Linear});
  }
  return keys;
}

BowlStick& AddStick(Node& holder) {
  Node& spoon = holder.Sprite("BowlStick", Art("spoon")).At(300, -60).Turned(-8);
  auto& stick = spoon.Add<BowlStick>();
  stick._tweenScale = kit::Pulse(spoon);
  stick._tweenScale->SetEnabled(false);
  stick.anim = spoon.Add<KeyframeAnimation>(Stirring({270, -60}), Loop::Once);
  stick.anim->SetEnabled(false);
  // It cannot be pressed until the bowl is full.
  auto& cover = spoon.Add<CanvasGroup>();
  cover.takesPointer = false;
  stick.onReady.Add(cover, [](CanvasGroup& group) { group.takesPointer = true; });
  spoon.WithHitArea({130, 340}).Pointer().onDown.Add(stick, &BowlStick::ObjectPointerDown);
  return stick;
}

void AddFroth(Node& bowl, Node& foreground, BowlStick& stick) {
  Particles& froth = kit::Bubbles(bowl);
  froth.style.area = {260, 80};
  froth.style.playOnEnable = false;
  Particles& sparkle = kit::SparkleBurst(foreground);
  // The froth is a child of the bowl and needs no place of its own; this burst is in the
  // foreground, so it has to be moved to the bowl.
  sparkle.node().At(kBowl);
  auto& layer = bowl.Add<ParticleSortLayerScript>();
  layer.particle = froth;
  layer.foreground = foreground;
  stick.onStirring.Add(froth, &Particles::Play);
  stick.onStirred.Add(froth, &Particles::Stop);
  stick.onStirred.Add(sparkle, &Particles::Play);
}

// To the bowl from the first ingredient that the recipe still wants, and at last to the stick.
void AddGuides(Node& parent, const std::vector<Ref<Node>>& ingredients, BowlCollider& bowl) {
  for (const Ref<Node>& item : ingredients) {
    // One hand is made for each ingredient, but at most one passes the test at a time. The list is
    // captured by value, because the hands outlive the caller's copy.
    AddGuideHand(parent, *item, "Bowl", [ingredients, item, bowl = Ref(bowl)] {
      const auto next = std::ranges::find_if(
          ingredients, [](const Ref<Node>& each) { return each->Require<Collider>().IsEnabled(); });
      // The check against the end has to come before the dereference: once no collider is enabled,
      // there is no next ingredient.
      return !bowl->animation_on && next != ingredients.end() && *next == item;
    });
  }
  // The stick's pulse doubles as the sign to press it: it starts disabled, and this hand's test
  // passes while it is enabled.
  AddGuideHand(parent, bowl._bowlStick->node(), "",
               [pulse = bowl._bowlStick->_tweenScale] { return pulse->IsEnabled(); });
}

}  // namespace

Node& AddPastePanel(const TreatmentRoom& room, DragTool& brush) {
  Node& root = room.popups.Child("ToothPastePanel").Hidden();
  kit::Shade(root);
  Node& content = root.Child("Content");
  content.Sprite("Kitchen", Art("kitchen")).At(0, -70);
  // His photo on the kitchen wall: the paste is being made for him.
  content.Sprite("Photo", "dentist/faces/portrait_happy").At(-222, -76).Scaled(0.5f);
  auto& recipe = content.Sprite("Recipe", Art("recipe")).At(0, 340).Add<Bar_Script>();
  // Becomes the bowl's newParent. It is made before the stick and the dish, so what is put in it
  // is drawn behind both.
  Node& behindStick = content.Child("BehindStick");
  BowlStick& stick = AddStick(content.Child("StickHolder").At(kBowl + Vec2(0, 84)));

  Node& dish = content.Sprite("Bowl", Art("bowl")).At(kBowl).BoxTrigger({300, 180}, {0, -10});
  auto& bowl = dish.Tagged("Bowl").Add<BowlCollider>();
  bowl.bar = recipe.node();
  bowl.newParent = behindStick;
  bowl._bowlStick = stick;
  stick.imgOfPaste = dish.Sprite("Paste", Art("paste")).image();
  // A fade that takes no time, so the bowl looks empty at first.
  stick.imgOfPaste->CrossFadeAlpha(0, 0);
  stick._teethBrushTool = brush;
  stick.parent = content;
  stick.toothPastePanel = root;

  const auto ingredients = StockShelf(content.Child("Shelf"), recipe, bowl);
  Node& foreground = content.Child("Foreground");
  AddFroth(dish, foreground, stick);
  AddGuides(foreground, ingredients, bowl);
  return root;
}

}  // namespace dentist
