#pragma once

#include "engine/engine.h"

namespace heartline {

// Sits on a chunk of course and marks where it ends, so that the next chunk starts there.
class ChallengeInfo : public Component {
 public:
  // In the world; the origin when the chunk has no end marker.
  Vec3 GetEndPos() const;

  Ref<Node> endPos;

 private:
  void OnStart() override;
};

// Builds one chunk of course under `parent`, starting at its origin, and returns it.
using ChunkTemplate = std::function<Node&(Node& parent)>;

// Scrolls a row of chunks toward -x while it is enabled, removes those that have passed and
// appends a random one whenever the end of the row comes near. The row's end must reach beyond
// x = 15 when the first three are appended, and every chunk must be longer than one frame's scroll;
// otherwise, since the visit stops at an append, the chunks after it skip a frame and gaps open.
class ChallengeGenerator : public Component {
 public:
  static constexpr float kRemoveAt = -15;
  static constexpr float kAppendAt = 15;

  Ref<Node> firstChallenge;
  std::vector<ChunkTemplate> challenges;
  float scrollSpeed = 5;  // world units a second
  Ref<ChallengeInfo> lastChallenge;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Append();
};

}  // namespace heartline
