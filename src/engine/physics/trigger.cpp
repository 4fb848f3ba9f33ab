/*
 * Keeps a trigger among the current game's contacts while it is enabled.
 */
#include "engine/physics/trigger.h"

#include "engine/game.h"

namespace engine {

void Trigger::OnEnable() { Game::Current().contacts.Add(*this); }
void Trigger::OnDisable() { Game::Current().contacts.Remove(*this); }

}  // namespace engine
