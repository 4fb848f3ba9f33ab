#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Node;

// Ends the run when this frame is over.
void Quit();
// Hands an http or https address to the desktop's browser. Any other, or none, does nothing.
void OpenUrl(const std::string& url);
void KeepScreenAwake(bool awake);
// A short buzz of the device, where it has a motor; the desktop has none.
void Vibrate();
// Where the save is. Empty when nothing is saved.
const std::filesystem::path& DataFolder();

// Freezes the game behind `modal`, from the next frame until ResumeGame or the node's end, without
// touching the time scale: the scaled and real clocks, routines, tweens, physics, scene loads and
// sound all stand still, and a press in progress is let go. Only components within `modal` start,
// update (count with kFrameSeconds there) and get the pointer.
void SuspendGame(Node& modal);
void ResumeGame();
bool IsGameSuspended();

}  // namespace engine
