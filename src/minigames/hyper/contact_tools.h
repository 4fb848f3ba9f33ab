#pragma once

#include "minigames/hyper/care_tool.h"

namespace hyper {

// The shower: washes away each foam patch it touches, fading the dirt as it goes.
class WaterMachine final : public CareTool {
 public:
  std::vector<Ref<Node>> Removed_Objets;
  int NumberOfSoapParticals = 0;
  Ref<Node> particle;  // the jet
  Ref<Node> Gandagi;   // the dirt layer
  float fadeLimitForShower = 0.2f;
  float fadeIntensity = 0.05f;
  Ref<AudioSource> panisound;

  void ClosePartiacl() { particle->SetActive(false); }

 private:
  void OnTriggerBegin(Node& other) override;
  void OnTriggerEnd(Node& other) override;
};

// The soap: each stroke that leaves the skin brings out more foam, until the foam is all out.
class Soap final : public CareTool {
 public:
  std::vector<Ref<Node>> AvaliableObjets;
  int NumberOfobjectsOpenPerHit = 1;
  float FadeIntensity = 0.01f;
  float fadeLimitForSoap = 0.4f;
  Ref<Particles> particle;
  Ref<AudioSource> SoapSound, BubbleSound;

 private:
  void OnTriggerEnd(Node& other) override;
};

// The nail cutter: each nail tip it touches is snipped off and falls away.
class NailCutter final : public CareTool {
 public:
  float speed = 1;
  float ForceOnX_Min = -60, ForceOnX_Max = 60, ForceOnY_Min = 80, ForceOnY_Max = 160;
  int TotalCount = 0;
  int CurrentCount = 0;
  Picture NailCutter_Open, NailCutter_Close;
  Ref<Node> objectRender;
  float AnimationTime = 0.5f;
  Ref<AudioSource> NailCutSound;

  void CheckMyCount();

 private:
  void OnTriggerBegin(Node& other) override;
  void Open() { objectRender->image().picture = NailCutter_Open; }
};

// The trimmer: each hair it touches is shaved off a moment later; it hums while the finger is down.
class Trimmer final : public CareTool {
 public:
  int TotalObjectCount = 0;
  // Makes one cut effect; each hair touched gets its own, which goes once it has played.
  std::function<Node&()> Particals;
  float ParticalsLife = 1.5f;
  float DeclayInParticals = 0.2f;
  bool Animation_Work = true;
  Picture sprite1, sprite2;
  Ref<Node> objectRender;
  float AnimationTime = 0.5f;
  Ref<AudioSource> MachineSound, HairCut, Machine_On_OFF;

 private:
  void OnTriggerBegin(Node& other) override;
  void OnUpdate() override;
  Routine Remove(Ref<Node> hair);
  void SwapPicture();

  bool running_ = false;
};

// Removes its node some seconds after it is switched on.
class DestoryMe final : public Component {
 public:
  Ref<Node> myObject;
  float WaitForSeconds = 2;

 private:
  void OnEnable() override;
};

}  // namespace hyper
