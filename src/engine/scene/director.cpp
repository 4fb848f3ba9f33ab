/*
 * Holds at most one scene to change to and one background load, and settles both in TakeNext. A
 * direct request is taken at the next call. A background load needs at least two calls: one raises
 * it to ready, and a later one completes it once activation is allowed.
 */
#include "engine/scene/director.h"

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float kReady = 0.9f;

}  // namespace

const SceneCatalogue::Entry* Director::Lookup(std::string_view name) const {
  const SceneCatalogue::Entry* scene = catalogue.Find(name);
  if (!scene) LogError("there is no scene \"{}\"", name);
  return scene;
}

void Director::Request(std::string_view name) {
  // The last valid request wins; an unknown name leaves an earlier request standing.
  if (const auto* scene = Lookup(name)) next_ = scene;
}

std::shared_ptr<BackgroundLoad> Director::RequestInBackground(std::string_view name) {
  auto load = std::make_shared<BackgroundLoad>();
  if (const auto* scene = Lookup(name)) {
    backgroundScene_ = scene;
    background_ = load;
  }
  return load;
}

const SceneCatalogue::Entry* Director::TakeNext() {
  // A direct request goes first: the background load does not advance, and is dropped below
  // without being marked done.
  if (background_ && !next_) {
    // Scenes are code, so there is nothing to fetch: a load is ready after its first frame.
    if (background_->progress < kReady) {
      background_->progress = kReady;
    } else if (background_->allowActivation) {
      background_->progress = 1;
      background_->done = true;
      next_ = backgroundScene_;
    }
  }
  if (!next_) return nullptr;
  background_.reset();
  currentName_ = next_->name;
  ++loads_;
  // Clears the request as it is handed out, so the next call returns null unless something new was
  // asked for.
  return std::exchange(next_, nullptr);
}

}  // namespace engine
