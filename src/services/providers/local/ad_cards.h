#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/engine.h"
#include "services/providers/ad_types.h"

namespace services {

// Puts the placeholder ads of both local networks on the screen.
class AdCards : public Component {
 public:
  static constexpr int kRewardSeconds = 3;

  // -1, 0 or 1 on each axis: against which edges of the screen a view lies.
  struct Placement {
    float x = 0;
    float y = 0;
  };

  struct CardEvents {
    Action clicked;
    Action earned;
    std::function<void(bool earned)> closed;
  };

  static AdCards* Instance() { return Find<AdCards>(); }

  // The banner and the medium rectangle.
  void ShowView(AdFormats format, Placement placement, Action clicked);
  void HideView(AdFormats format);
  // Brings back a view hidden in this same frame, for a new view of its format that takes its place
  // once loaded: a hide and a show in one frame do not make the banner blink. False if there is
  // none.
  bool TakeOverView(AdFormats format);

  // Suspends the game behind a full-screen card. False while another one is up.
  bool OpenCard(AdFormats format, CardEvents events);
  void CloseCard();
  void Click(AdFormats format);
  void ClickCard();

  std::map<AdFormats, Ref<Node>> views;
  std::map<AdFormats, std::string>
      cardPictures;  // By name, so that only the open one is in memory.
  Ref<Node> card;
  Ref<Node> countdown;  // Active while closing would forfeit the reward.
  Ref<Image> countdownRing;
  Ref<Text> countdownFigure;
  Ref<Node> rewardEarned;

 private:
  void OnUpdate() override;
  void ShowCountdown();

  std::map<AdFormats, Action> viewClicks_;
  std::map<AdFormats, int> viewHiddenOnFrame_;
  CardEvents cardEvents_;
  int framesToReward_ = 0;
};

}  // namespace services
