#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {
class Node;
}

namespace playthrough {

// Screen pixels: (0, 0) is the bottom left corner and (720, 1280) the top right.
using Vec2 = glm::vec2;

// Something in the scene, which a script can look at but not touch. It is looked up afresh at every
// use; one that is not there reads as inactive and empty.
class Thing {
 public:
  using Finder = std::function<const engine::Node*()>;

  // A node's name, or "Ancestor/Name" at any depth. An active match comes before an inactive one.
  Thing(const char* path) : Thing(std::string(path)) {}
  Thing(const std::string& path);
  Thing(std::string description, Finder find)
      : description_(std::move(description)), find_(std::move(find)) {}
  // Every match as of now, active or not, in tree order.
  static std::vector<Thing> All(const std::string& path);
  // At each use, the first match whose trigger is live: the next that is still to be treated.
  static Thing FirstLive(const std::string& path);

  // The node that it is now, even once the path no longer matches it.
  Thing Pinned() const;
  Thing Child(int index) const;
  Thing Parent() const;

  bool IsActive() const;
  // Active, with its image or text on, and neither faded out nor scaled to nothing.
  bool IsShown() const;
  // The pointer can get at it: on screen, uncovered, clear of the banner, 96 pixels each way, and
  // if it is a button, interactable.
  bool IsReachable() const;
  bool HasLiveTrigger() const;
  bool IsPulsing() const;
  std::string Name() const;
  std::string Tag() const;
  std::string Text() const;
  std::string Picture() const;
  float Alpha() const;
  float FillAmount() const;
  float Degrees() const;
  int ChildCount() const;
  Vec2 Position() const;
  // The middle of its trigger, or else its position. For a tool, that is its tip.
  Vec2 Spot() const;
  // Of its trigger on screen.
  Vec2 TriggerSize() const;
  // The lowest and the highest corner of what its picture covers on screen, along the screen's
  // axes; both (0, 0) without a picture.
  std::pair<Vec2, Vec2> PictureArea() const;

  const std::string& description() const { return description_; }
  // For the runner. Scripts cannot include the engine, so the node tells them nothing.
  const engine::Node* node() const { return find_(); }

 private:
  std::string description_;
  Finder find_;
};

// What else a player can know.
std::string SceneName();
int StoredInt(const std::string& key);
int Coins();
// How often this run has sent that analytics event with that parameter and value.
int EventCount(const std::string& event, const std::string& parameter, const std::string& value);
bool IsClockStopped();
bool HasQuit();
// Whether the game's temporary cache folder holds a file of that name.
bool IsInCache(const std::string& fileName);
// Whether this run draws the game, as it does under --shots: only then does a picture that the
// game takes of the screen arrive.
bool IsDrawn();

}  // namespace playthrough
