/*
 * Enters BuildTunnel in the catalogue under kTunnelScene, the key it is found by.
 */
#include "minigames/tunnel/scenes.h"

#include "minigames/tunnel/keys.h"
#include "minigames/tunnel/scenes/tunnel_scene.h"

namespace tunnel {

void AddScenes(SceneCatalogue& catalogue) { catalogue.Add(kTunnelScene, BuildTunnel); }

}  // namespace tunnel
