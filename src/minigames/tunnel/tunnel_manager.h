#pragma once

#include <functional>

#include "engine/engine.h"

namespace tunnel {

// One ring of the tube: one threat and one pickup for each of its slots round the wall, all hidden
// until the segment is decorated. Its volume tells it when the rider has passed through.
class TunnelSegment final : public Component {
 public:
  void ActivateThreat(const std::vector<int>& slots);
  // One of the slots, at random, gets its pickup.
  void ActivateGems(const std::vector<int>& slots);
  void RestoreDefaults();
  void RestoreGemsDefaults();

  std::vector<Ref<Node>> segments;
  std::vector<Ref<Node>> threats;
  std::vector<Ref<Node>> activeThreats;
  std::vector<Ref<Node>> Gems;
  std::vector<Ref<Node>> activeGems;

 private:
  void OnTriggerEnd(Node& other) override;
};

// The endless tube: a fixed pool of segments end to end along +z, where each segment the rider has
// left moves to the far end, decorated with threats and a pickup once the run counts.
class TunnelManager final : public Component {
 public:
  // What the score raises; they last until the app restarts.
  static inline int maxThreats = 1;
  static inline int threatChance = 90;     // out of 101
  static inline int threatGemChance = 20;  // out of 30
  static inline bool generateThreats = false;
  static inline std::vector<Ref<TunnelSegment>> Recyclables;
  static inline std::vector<Ref<TunnelSegment>> activeTunnelSegments;

  static void ClearRemainingThreats();
  // The germs and gems still in the tube shrink away over `time`, so that none is left over the
  // menu as it comes back; each is at its size again when it is drawn again.
  static void ShrinkRemainingThreats(float time, const Node* spared = nullptr);
  // Leaving `segment` behind.
  static void Recycle(TunnelSegment& segment);

  // Builds one segment under `parent`.
  std::function<TunnelSegment&(Node& parent)> tunnelSegmentPrefab;
  int objectPoolSize = 25;
  int recycleFrames = 30;
  float tunnelSegmentDistance = 4;
  Vec3 lastTunnelSegmentPosition;

  // One segment's draws, with the pool of slots they are taken from.
  void Decorate(TunnelSegment& segment);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void RecyclePass();
  void DecorateAhead();
  std::vector<int> Draw(std::vector<int>& pool) const;

  bool decorating_ = false;

  int frames = 0;
  std::vector<int> segmentNumbers;
};

// Gives each threat one of its looks when it is made.
class Threat final : public Component {
 public:
  std::vector<std::shared_ptr<Material>> threatMaterials;
  void Init();

 private:
  void OnCreate() override { Init(); }
};

// The threats' shared colour, new at every run.
class Colour final : public Component {
 public:
  std::shared_ptr<Material> sharedThreatMaterial;
  Color newColour;
  void GenerateColour();
};

}  // namespace tunnel
