#pragma once

#include "engine/engine.h"

namespace jump {

// The addresses of the game's social pages. They start as the services' addresses with an id to
// append, and are whole from the first frame on. It lasts the whole run of the app.
class AppInfo final : public Component {
 public:
  static AppInfo* Instance() { return instance_.get(); }

  std::string FACEBOOK_LINK, FACEBOOK_ID;
  std::string TWITTER_LINK, TWITTER_NAME;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  static inline Ref<AppInfo> instance_;
};

// Opens the game's pages through the platform; an unset page opens nothing.
struct Utilities {
  static void OpenFacebookPage();
  static void OpenTwitterPage();
  static void OpenLink(const std::string& link) { OpenUrl(link); }
};

// The game's hooks for the analytics service. Only the start of a level leaves a trace, in the
// debug log; the others are places for the service to listen.
class FireBaseAnalyticsManager final : public Component {
 public:
  // Null once the scene that held it has gone.
  static FireBaseAnalyticsManager* Instance() { return instance_.get(); }

  void LevelStarted() { LogDebug("Game Started"); }
  void PlayClicked() {}
  void LevelFailed() {}
  void RestartLevel() {}
  void ReviveAdShown() {}

 private:
  void OnCreate() override {
    if (!instance_) instance_ = *this;
  }
  void OnDestroy() override {
    if (instance_.get() == this) instance_ = {};
  }

  static inline Ref<FireBaseAnalyticsManager> instance_;
};

}  // namespace jump
