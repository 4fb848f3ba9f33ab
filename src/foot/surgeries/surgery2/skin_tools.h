#pragma once

#include "foot/shell/surgery_tool.h"

namespace foot {

// The UV lamp: held over the green patch, it shows the crack under it; then the green layers fade
// in for the tweezer.
class G2UVScript final : public SurgeryTool {
 public:
  G2UVScript() { FinalPos = {0, 22, 0}; }

  Ref<Node>& UVinHand = inHand;
  Ref<Node> greenLayer;
  Ref<Node> crack;
  Ref<Image> UvRays;
  Ref<CanvasGroup> layersGO;
  Ref<Node> tweezer;  // the next tool
  bool isGreenLayer = false;

 private:
  void OnUpdate() override;
  void OnEndDrag() override;
  void OnContact(Node& other) override;
  void OnContactEnd(Node& other) override;
  Routine UvRaysActive();
  Routine FinishTool();
  Routine LayersEnable();
};

// A tool that finishes one target a contact, counting them down: the black-head remover pops
// pimples, the filer files rashes away.
class CountingTool : public SurgeryTool {
 public:
  int count = 4;
  Ref<Node> next;

 protected:
  // The target is done; after the last, the tool locks, goes home and hands over.
  void TargetDone();
  Routine FinishTool();
};

class G2BlackHeadRemoverScript final : public CountingTool {
 public:
  Ref<Node>& removerInHand = inHand;
  Ref<Node>& filer = next;

 private:
  void OnContact(Node& other) override;
  Routine ParticleMovement(Ref<Node> pimple);
  // The next pimple's ring waits, unseen, until the one being popped is gone, so that only one
  // place looks live at a time.
  Routine NextRingOnceThisIsGone();

  int popping_ = 0;
};

class G2FilerScript final : public CountingTool {
 public:
  Ref<Node>& filerInHand = inHand;
  Ref<Node>& tube = next;

 private:
  void OnContact(Node& other) override;
};

}  // namespace foot
