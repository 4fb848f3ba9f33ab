/*
 * Lets scripts name nodes by path and ask about their state. A Thing carries a description and a
 * function that finds its node, so one made from a path can be set up before the node exists and
 * searches by that path, while All and Pinned tie it to one particular node. Child and Parent
 * build on the finder of the thing they start from. Questions about a node or component that is
 * not there get false, zero or an empty string, not an error.
 */
#include "script/thing.h"

#include "engine/game.h"
#include "runner/repertoire.h"
#include "runner/sight.h"
#include "services/analytics.h"

namespace playthrough {
namespace {

// The last part of the path must be the node's own name; the rest may match at whatever height
// above it. "Hub/Play" thus finds a Play that sits in a panel of Hub.
bool Matches(const Node& node, std::string_view path) {
  const std::size_t slash = path.rfind('/');
  // Without a slash, npos + 1 wraps round to 0 and the whole path is compared.
  if (node.name != path.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (Matches(*above, path.substr(0, slash))) return true;
  }
  return false;
}

// The first active match in tree order, or the first inactive one if none is active. Once an
// active one is found, nothing replaces it.
const Node* BestMatch(const std::string& path) {
  const Node* best = nullptr;
  ForEachNode([&](const Node& node) {
    if ((!best || (!best->IsActive() && node.IsActive())) && Matches(node, path)) best = &node;
  });
  return best;
}

template <class T>
const T* ComponentOf(const Thing& thing) {
  // Null stands for a missing node and for a missing component alike; callers cannot tell them
  // apart.
  const Node* node = thing.node();
  return node ? node->Get<T>() : nullptr;
}

template <class T>
bool HasLive(const Thing& thing) {
  const T* component = ComponentOf<T>(thing);
  return component && component->IsLive();
}

}  // namespace

Thing::Thing(const std::string& path) : Thing(path, [path] { return BestMatch(path); }) {}

// The list is settled at the time of the call, inactive nodes included, and numbered from 1 in
// tree order. Nodes that appear later are not in it.
std::vector<Thing> Thing::All(const std::string& path) {
  std::vector<Thing> all;
  ForEachNode([&](const Node& node) {
    if (!Matches(node, path)) return;
    all.emplace_back(fmt::format("{} {}", path, all.size() + 1),
                     [ref = Ref<const Node>(node)] { return ref.get(); });
  });
  return all;
}

// Searches afresh each time, so when one node's trigger goes dead the same Thing moves on to the
// next. Pin it to stay with one node.
Thing Thing::FirstLive(const std::string& path) {
  return Thing("an untreated " + path, [path]() -> const Node* {
    for (const Thing& thing : All(path)) {
      if (thing.HasLiveTrigger()) return thing.node();
    }
    return nullptr;
  });
}

// Looks the node up now and keeps to it, even if another would later match better.
Thing Thing::Pinned() const {
  return Thing(description_, [ref = Ref<const Node>(node())] { return ref.get(); });
}

// The index counts from 0 and must not be negative; one past the last child finds nothing. The
// parent is looked up again each time.
Thing Thing::Child(int index) const {
  return {fmt::format("child {} of {}", index, description_), [find = find_, index] {
            const Node* parent = find();
            return parent && index < parent->ChildCount() ? &parent->ChildAt(index) : nullptr;
          }};
}

Thing Thing::Parent() const {
  return {"the parent of " + description_, [find = find_] {
            const Node* child = find();
            return child ? child->Parent() : nullptr;
          }};
}

bool Thing::IsActive() const {
  const Node* found = node();
  return found && found->IsActive();
}

bool Thing::IsShown() const {
  // HasLive must come first: it proves that there is a node for the last test to dereference.
  return HasLive<Graphic>(*this) && Alpha() > 0 && !node()->ToScreen().Collapsed();
}

bool Thing::IsReachable() const { return ReachFor(node()).point.has_value(); }
bool Thing::HasLiveTrigger() const { return HasLive<Collider>(*this); }
bool Thing::IsPulsing() const { return HasLive<ScaleTweener>(*this); }
std::string Thing::Name() const { return node() ? node()->name : ""; }
std::string Thing::Tag() const { return node() ? node()->tag : ""; }

std::string Thing::Text() const {
  const auto* text = ComponentOf<engine::Text>(*this);
  return text ? text->text : "";
}

std::string Thing::Picture() const {
  const auto* image = ComponentOf<Image>(*this);
  return image ? std::string(image->picture.Name()) : "";
}

float Thing::Alpha() const {
  const auto* graphic = ComponentOf<Graphic>(*this);
  return graphic ? graphic->ShownAlpha() : 0;
}

float Thing::FillAmount() const {
  const auto* image = ComponentOf<Image>(*this);
  return image ? image->FillAmount() : 0;
}

float Thing::Degrees() const { return node() ? node()->Rotation().z : 0; }
int Thing::ChildCount() const { return node() ? node()->ChildCount() : 0; }

Vec2 Thing::Position() const {
  const Node* found = node();
  return found ? ScreenPixelOf(*found) : Vec2(0);
}

// Without a collider this is the node's own position.
Vec2 Thing::Spot() const {
  const auto* collider = ComponentOf<Collider>(*this);
  return collider ? ScreenBoundsOf(*collider).Centre() : Position();
}

Vec2 Thing::TriggerSize() const {
  const auto* collider = ComponentOf<Collider>(*this);
  return collider ? ScreenBoundsOf(*collider).Size() : Vec2(0);
}

// The upright box on the screen that holds the picture, as its lowest and highest corner.
std::pair<Vec2, Vec2> Thing::PictureArea() const {
  const auto* image = ComponentOf<Image>(*this);
  if (!image) return {};
  const Rect area = image->Area();
  const Node& found = *node();
  // Through the camera that shows it, as ScreenPixelOf finds it, or else the screen's own plane.
  const Camera* shownBy = nullptr;
  if (!IsOnScreenLayer(found)) {
    for (const Camera* camera : Camera::InOrder()) {
      // No break here: if several cameras show the node, the last in order counts.
      if (camera->Shows(found)) shownBy = camera;
    }
  }
  const Affine plane = found.ToScreen();
  const auto toScreen = [&](Vec2 corner) {
    return shownBy ? shownBy->WorldToScreen(found.LocalToWorld({corner.x, corner.y, 0}))
                   : plane(corner);
  };
  // Starting from the opposite extremes lets the first corner set both. It takes lowest(), since
  // min() is the smallest positive float.
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  // All four corners are needed once the picture is turned. In a square of side 100 turned by 45
  // degrees, min and max lie one above the other and would give no width; the four give about 141
  // each way.
  for (const Vec2 corner :
       {area.min, area.max, Vec2{area.min.x, area.max.y}, Vec2{area.max.x, area.min.y}}) {
    low = glm::min(low, toScreen(corner));
    high = glm::max(high, toScreen(corner));
  }
  return {low, high};
}

std::string SceneName() { return CurrentSceneName(); }
int StoredInt(const std::string& key) { return settings::GetInt(key); }
int Coins() { return StoredInt("TotalCoins"); }
bool IsClockStopped() { return TimeScale() == 0; }
bool HasQuit() { return Game::Current().HasQuit(); }
bool IsInCache(const std::string& fileName) {
  return std::filesystem::exists(TemporaryCacheFolder() / fileName);
}
// False as well while no stage has been set.
bool IsDrawn() { return currentStage && currentStage->draws(); }

int EventCount(const std::string& event, const std::string& parameter, const std::string& value) {
  return services::CountLevelProgress(event, parameter, value);
}

}  // namespace playthrough
