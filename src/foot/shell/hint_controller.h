#pragma once

#include "engine/engine.h"

namespace foot {

using Hints = std::vector<Ref<Node>>;

// Shows and hides the pictures that point the way: hands, rings and glows.
class HintController final : public Component {
 public:
  static void HintEnable(const Ref<Node>& hint) { hint->SetActive(true); }
  static void HintDisable(const Ref<Node>& hint) { hint->SetActive(false); }
  static void HintEnable(const Hints& hints);
  static void HintDisable(const Hints& hints);
  // Only the images of hints that are showing are switched; no node is switched on or off.
  static void HintGameObjectEnable(const Hints& hints) { SwitchShownImages(hints, true); }
  static void HintGameObjectDisable(const Hints& hints) { SwitchShownImages(hints, false); }
  // The hint's picture, left where it is.
  static void SwitchImage(Node& hint, bool on);

 private:
  static void SwitchShownImages(const Hints& hints, bool on);
};

// A hint round a target, which goes for good once its target has been seen to take a tool and
// then no longer does (switched off, or its trigger off), so that a tool taken up again shows no
// ring round work already done. It watches only while it is showing, as a tool is held.
class HintOfTarget final : public Component {
 public:
  Ref<Node> target;

  // Goes at once, for a target taken away whose trigger still works, as a piece being carried.
  void Gone() {
    gone_ = true;
    node().SetActive(false);
  }
  // The ring among `hints` round `target`, gone.
  static void GoneFrom(const Hints& hints, const Node& target);

 private:
  void OnLateUpdate() override;

  bool seenLive_ = false;
  bool gone_ = false;
};

// Of the rings that mark where a tool goes, only the first one made that is showing is drawn;
// the others wait, unseen, until it goes. One ring at a time tells a child where to go next.
class OneRingAtATime final : public Component {
 public:
  static void Mark(Node& ring);

 private:
  void OnCreate() override;
  void OnDestroy() override;
  // At once, so that rings shown together are never all drawn for a frame.
  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override;
  bool Showing() const;
  void Draw(bool drawn);

  static inline std::vector<OneRingAtATime*> rings_;
};

}  // namespace foot
