#pragma once

#include "engine/engine.h"

namespace shell {

// Sets up a new save, and leads to the main screen unless the ads' start-up has done so sooner.
class SplashManager final : public Component {
 private:
  void OnStart() override;
  Routine ChangeScene();
};

}  // namespace shell
