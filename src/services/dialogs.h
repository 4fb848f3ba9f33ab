#pragma once

#include "engine/engine.h"
#include "services/providers/device.h"

namespace services {

// Owns the popup that every failed rewarded video opens. The first one serves the whole run.
class VideoUnavailableEnabler : public Component {
 public:
  static VideoUnavailableEnabler* Instance() { return instance.get(); }

  void EnableVideoUnavailablePopup() { videoUnavailablePopup->SetActive(true); }

  Ref<Node> videoUnavailablePopup;
  int layer = 0;

 private:
  void OnCreate() override;

  static inline Ref<VideoUnavailableEnabler> instance;
};

// Each time it opens, shows the layout that fits the screen. `landscape` may be left out.
class OrientedDialog : public Component {
 public:
  void Close() { node().SetActive(false); }

  Ref<Node> portrait;
  Ref<Node> landscape;

 protected:
  virtual bool IsLandscape(Orientation orientation) const {
    return orientation == Orientation::LandscapeLeft;
  }

 private:
  void OnEnable() override;
};

class NoInternetDialog : public OrientedDialog {
 public:
  void retry();
  void quite();
};

class RateUsOrientationManager : public OrientedDialog {
  bool IsLandscape(Orientation orientation) const override {
    return orientation == Orientation::LandscapeLeft || orientation == Orientation::LandscapeRight;
  }
};

// Notices for a platform that asks before tracking.
class ATTDialog : public OrientedDialog {
 public:
  void OKClicked();

 private:
  bool IsLandscape(Orientation orientation) const override {
    return orientation != Orientation::Portrait;
  }
};

class CustomATT : public OrientedDialog {};

}  // namespace services
