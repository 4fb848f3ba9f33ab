#pragma once

#include <string_view>
#include <vector>

namespace playthrough {

// The asset folder of the mode that a scene belongs to, such as "heart" or "minigames/jump". The
// hub's screens belong to none, nor does a scene that no mode of the hub reaches.
std::string_view ModeOfScene(std::string_view scene);
// Every mode's folder, in the hub's order.
std::vector<std::string_view> ModeFolders();
// The mode a clip was made for, from the folder it was baked from; none for the shared sounds.
std::string_view ModeOfClip(std::string_view clip);

}  // namespace playthrough
