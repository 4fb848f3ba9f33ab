#pragma once

#include "shell/popups/exit.h"

namespace foot {

// Every way out of a foot scene: the back key is shut until the next scene opens it.
inline void ChangeScene(std::string_view scene) {
  shell::Exit::CloseGate();
  LoadScene(scene);
}

}  // namespace foot
