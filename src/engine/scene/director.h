#pragma once

#include "engine/scene/scene.h"

namespace engine {

// Knows which scene is on, and which is next.
class Director {
 public:
  explicit Director(SceneCatalogue catalogue) : catalogue(std::move(catalogue)) {}

  void Request(std::string_view name);
  std::shared_ptr<BackgroundLoad> RequestInBackground(std::string_view name);
  // Once a frame: the scene to change to now, if any. It becomes the current one.
  const SceneCatalogue::Entry* TakeNext();

  const std::string& currentName() const { return currentName_; }
  // How many scenes have been loaded so far.
  int loads() const { return loads_; }

  const SceneCatalogue catalogue;
  Event loaded;

 private:
  const SceneCatalogue::Entry* Lookup(std::string_view name) const;

  std::string currentName_;
  int loads_ = 0;
  const SceneCatalogue::Entry* next_ = nullptr;
  const SceneCatalogue::Entry* backgroundScene_ = nullptr;
  std::shared_ptr<BackgroundLoad> background_;
};

}  // namespace engine
