#pragma once

#include "foot/tool_dirt/dirt_tool.h"

namespace foot::tool_dirt {

// A tool that rubs a fixed step off a dirt at each new contact, and finishes the dirt when it is
// clear. Each member says what it does around that.
class RubbingTool : public DirtTool {
 protected:
  explicit RubbingTool(float step) : step_(step) {}

  void OnTriggerBegin(Node& other) override;
  virtual void OnContact(Node& /*dirt*/) {}
  // The dirt's new alpha, for the bar.
  virtual void ShowProgress(float /*alpha*/) {}
  virtual void Finish(Node& dirt) = 0;
  virtual Routine Done() = 0;

  static void ShowBar(const Ref<ProgressBar>& bar, bool shown);
  static void PlayWideFinish(Node& dirt);

 private:
  float step_;
};

// Wipes; it hands over before its tray slot goes off.
class TissueToolScript final : public RubbingTool {
 public:
  TissueToolScript() : RubbingTool(0.1f) {}
  void GamePlayDone();

  Ref<Node> GO_DonePopUp;
  Ref<ProgressBar> bar;

 private:
  void OnContact(Node& dirt) override;
  void OnTriggerEnd(Node& other) override;
  void ShowProgress(float alpha) override { ShowShareDone(bar, alpha); }
  void Finish(Node& dirt) override;
  Routine Done() override;
};

// Washes; a washed dirt is gone for good.
class ShowerToolScript final : public RubbingTool {
 public:
  ShowerToolScript() : RubbingTool(0.1f) {}

  Ref<Node> GO_bubbles;
  Ref<ProgressBar> bar;
  Ref<Node> hint;

 private:
  void OnStart() override;
  void OnContact(Node& dirt) override;
  void ShowProgress(float alpha) override;
  void Finish(Node& dirt) override;
  Routine Done() override;
};

// Files hard skin, half as fast, and returns after each dirt.
class CrackerToolScript final : public RubbingTool {
 public:
  CrackerToolScript() : RubbingTool(0.05f) {}

  Ref<ProgressBar> bar;
  // A puff of filed-off flakes at each stroke.
  Ref<Particles> dust;

 private:
  void OnStart() override;
  void OnContact(Node& dirt) override;
  void ShowProgress(float alpha) override;
  void Finish(Node& dirt) override;
  Routine Done() override;

  // How far a stroke rocks it, in degrees.
  static constexpr float kStroke = 12;
};

// On each dirt the soap washes: its bubbles.
class SoapToolSupportScript final : public Component {
 public:
  void PlaySoapParticles() {
    if (soapParticles) soapParticles->Play();
  }
  void StopSoapParticles() {
    if (soapParticles) soapParticles->Stop();
  }
  Ref<Particles> soapParticles;
};

// Lathers: the foam grows as the dirt fades, and it returns after each dirt.
class SoapToolScript final : public RubbingTool {
 public:
  SoapToolScript() : RubbingTool(0.05f) {}

  Ref<Image> GO_jhag;
  Ref<ProgressBar> bar;

 private:
  void OnStart() override;
  void OnContact(Node& dirt) override;
  void ShowProgress(float alpha) override;
  void Finish(Node& dirt) override;
  Routine Done() override;
};

}  // namespace foot::tool_dirt
