/*
 * Names that scenes are registered under and loaded by.
 */
#pragma once

namespace shell {

inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kHubScene = "ModeSelection";

}  // namespace shell
