/*
 * Keeps the named scenes of the game and answers requests about them. A catalogue holds each
 * scene's builder in index order, and the free functions pass name-based requests on to the
 * current game's director, which holds that catalogue. Index-based calls are turned into names or
 * positions through the same list, so the order given by PutFirst decides what an index means.
 */
#include "engine/scene/scene.h"

#include "engine/core/screen.h"
#include "engine/game.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

Director& TheDirector() { return Game::Current().director; }

}  // namespace

Node& Scene::Canvas(Vec2 size, std::string name) {
  Node& canvas = Child(std::move(name));
  // The scale comes from the height alone: a canvas 1080 units high gets kWorldHeight / 1080, so
  // its full height spans kWorldHeight whatever its width.
  canvas.SetLocalScale(Uniform(kWorldHeight / size.y));
  canvas.Add<ScreenCanvas>();
  return canvas;
}

void SceneCatalogue::Add(std::string name, std::function<void(Scene&)> build,
                         std::vector<std::string> firstPictures) {
  // A repeated name is logged but still added, and takes up an index; Find returns the earliest
  // entry of that name.
  if (Find(name)) LogError("two scenes are called \"{}\"", name);
  entries_.push_back({std::move(name), std::move(build), std::move(firstPictures)});
}

void SceneCatalogue::PutFirst(std::initializer_list<std::string_view> names) {
  auto next = entries_.begin();
  for (const std::string_view name : names) {
    const auto found = std::ranges::find(next, entries_.end(), name, &Entry::name);
    if (found == entries_.end()) continue;
    // Moves the found entry to `next` and shifts those between one place on, keeping their order:
    // A B C D with {C, A} becomes C A B D. The search starts at `next`, so entries already placed
    // stay put.
    std::rotate(next, found, found + 1);
    ++next;
  }
}

const SceneCatalogue::Entry* SceneCatalogue::Find(std::string_view name) const {
  const auto found = std::ranges::find(entries_, name, &Entry::name);
  return found == entries_.end() ? nullptr : &*found;
}

void LoadScene(std::string_view name) { TheDirector().Request(name); }

void LoadScene(int index) {
  const auto& scenes = TheDirector().catalogue.entries();
  if (index < 0 || index >= std::ssize(scenes)) return LogError("there is no scene {}", index);
  LoadScene(scenes[index].name);
}

std::shared_ptr<BackgroundLoad> LoadSceneInBackground(std::string_view name) {
  return TheDirector().RequestInBackground(name);
}

bool SceneExists(std::string_view name) { return TheDirector().catalogue.Find(name); }

std::vector<std::string> FirstPicturesOf(std::string_view name) {
  const auto* scene = TheDirector().catalogue.Find(name);
  return scene ? scene->firstPictures : std::vector<std::string>();
}
const std::string& CurrentSceneName() { return TheDirector().currentName(); }

int CurrentSceneIndex() {
  const SceneCatalogue& catalogue = TheDirector().catalogue;
  const auto* current = catalogue.Find(CurrentSceneName());
  // The entries lie in one vector, so the distance from its start is the index; -1 means that the
  // current name is not in the catalogue.
  return current ? static_cast<int>(current - catalogue.entries().data()) : -1;
}

Node& SceneRoot() { return Game::Current().world.SceneRoot(); }
Event& SceneLoaded() { return TheDirector().loaded; }

}  // namespace engine
