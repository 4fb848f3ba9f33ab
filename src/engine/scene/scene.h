#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// What a builder function fills.
class Scene {
 public:
  explicit Scene(Node& root) : root_(root) {}

  // A top-level node, in world units.
  Node& Child(std::string name) { return root_.Child(std::move(name)); }
  // A top-level node whose children are laid out on a screen of `size` units, centred on (0, 0).
  Node& Canvas(Vec2 size, std::string name = "Canvas");

 private:
  Node& root_;
};

// Every scene of the game. A scene's index is its place here; the game starts in scene 0.
class SceneCatalogue {
 public:
  struct Entry {
    std::string name;
    std::function<void(Scene&)> build;
    // The largest pictures it shows at once, which the way to it may decode ahead.
    std::vector<std::string> firstPictures;
  };

  void Add(std::string name, std::function<void(Scene&)> build,
           std::vector<std::string> firstPictures = {});
  // Gives these scenes the first positions, in this order, for loading by position; the rest keep
  // theirs after them. A name not in the catalogue is passed over.
  void PutFirst(std::initializer_list<std::string_view> names);
  const Entry* Find(std::string_view name) const;
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

// A scene on its way. It replaces the current one as soon as it is ready and allowed to.
struct BackgroundLoad {
  bool allowActivation = true;
  float progress = 0;  // waits at 0.9 for activation
  bool done = false;
};

// The change comes at the end of the frame. An unknown scene logs an error and changes nothing.
void LoadScene(std::string_view name);
void LoadScene(int index);
// Any other scene change drops the load.
std::shared_ptr<BackgroundLoad> LoadSceneInBackground(std::string_view name);
bool SceneExists(std::string_view name);
// What the catalogue gives the scene as its first pictures; none for an unknown one.
std::vector<std::string> FirstPicturesOf(std::string_view name);
const std::string& CurrentSceneName();
int CurrentSceneIndex();
// For nodes made while the game runs that have no other parent.
Node& SceneRoot();
// Raised after a new scene's creates and before its starts.
Event& SceneLoaded();

}  // namespace engine
