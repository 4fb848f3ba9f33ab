#include "minigames/tunnel/tunnel_manager.h"

#include <cmath>

#include "minigames/tunnel/keys.h"
#include "minigames/tunnel/player_controller.h"
#include "minigames/tunnel/score_manager.h"

namespace tunnel {
namespace {

void HideAll(std::vector<Ref<Node>>& shown) {
  for (Ref<Node>& node : shown) {
    if (node) node->SetActive(false);
  }
  shown.clear();
}

// Hue, saturation and value, each 0 to 1.
Color FromHsv(float hue, float saturation, float value) {
  const float h = std::fmod(hue, 1.f) * 6;
  const int sector = static_cast<int>(h) % 6;
  const float f = h - std::floor(h);
  const float p = value * (1 - saturation), q = value * (1 - saturation * f),
              t = value * (1 - saturation * (1 - f));
  switch (sector) {
    case 0:
      return {value, t, p};
    case 1:
      return {q, value, p};
    case 2:
      return {p, value, t};
    case 3:
      return {p, q, value};
    case 4:
      return {t, p, value};
    default:
      return {value, p, q};
  }
}

}  // namespace

void TunnelSegment::ActivateThreat(const std::vector<int>& slots) {
  for (int slot : slots) {
    // Back in its slot, upright and at its size, should a crash have knocked it on, tumbling, or
    // a return to the menu shrunk it away.
    StopTweens(*threats.at(slot));
    threats.at(slot)->SetLocalPosition({});
    threats.at(slot)->SetLocalRotation({});
    threats.at(slot)->SetLocalScale({1, 1, 1});
    threats.at(slot)->SetActive(true);
    activeThreats.push_back(threats.at(slot));
  }
}

void TunnelSegment::ActivateGems(const std::vector<int>& slots) {
  if (slots.empty()) return;
  const int slot = slots[RandomInt(0, static_cast<int>(slots.size()))];
  // At its size, should a return to the menu have shrunk it away; its spin goes on.
  StopTweens(*Gems.at(slot), TweenKind::Scale);
  Gems.at(slot)->SetLocalScale({1, 1, 1});
  Gems.at(slot)->SetActive(true);
  activeGems.push_back(Gems.at(slot));
}

void TunnelSegment::RestoreDefaults() { HideAll(activeThreats); }
void TunnelSegment::RestoreGemsDefaults() { HideAll(activeGems); }

void TunnelSegment::OnTriggerEnd(Node& other) {
  if (other.tag == kBulletTag) return;
  RestoreDefaults();
  RestoreGemsDefaults();
  TunnelManager::Recycle(*this);
  ScoreManager::UpdateScore();
}

void TunnelManager::Recycle(TunnelSegment& segment) {
  std::erase_if(activeTunnelSegments,
                [&](const Ref<TunnelSegment>& s) { return s.get() == &segment; });
  Recyclables.emplace_back(segment);
}

void TunnelManager::ClearRemainingThreats() {
  // Every germ and gem goes, those still shrinking or thrown aside too, at their own size.
  for (auto* segments : {&activeTunnelSegments, &Recyclables}) {
    for (Ref<TunnelSegment>& segment : *segments) {
      if (!segment) continue;
      segment->RestoreDefaults();
      segment->RestoreGemsDefaults();
      for (auto* toys : {&segment->threats, &segment->Gems}) {
        for (Ref<Node>& toy : *toys) {
          if (!toy) continue;
          StopTweens(*toy);
          toy->SetActive(false);
          toy->SetLocalScale({1, 1, 1});
        }
      }
    }
  }
}

void TunnelManager::ShrinkRemainingThreats(float time, const Node* spared) {
  for (const Ref<TunnelSegment>& segment : activeTunnelSegments) {
    if (!segment) continue;
    for (const auto* list : {&segment->activeThreats, &segment->activeGems}) {
      for (const Ref<Node>& thing : *list) {
        if (!thing || !thing->IsActive() || thing.get() == spared) continue;
        // Shrunk away, it is put out of sight at its own size, as it would be left behind.
        const auto gone = [shrunk = thing] {
          if (!shrunk) return;
          shrunk->SetActive(false);
          shrunk->SetLocalScale({1, 1, 1});
        };
        ScaleTo(*thing, {0, 0, 0}, {.time = time, .ease = Ease::OutQuad, .onComplete = gone});
      }
    }
  }
}

void TunnelManager::OnCreate() {
  // The lists outlast the scene; an earlier visit's segments are gone.
  Recyclables.clear();
  activeTunnelSegments.clear();
  lastTunnelSegmentPosition = node().Position();
  int slots = 0;
  for (int i = 0; i < objectPoolSize; ++i) {
    TunnelSegment& segment = tunnelSegmentPrefab(node());
    segment.node().SetPosition({0, 0, lastTunnelSegmentPosition.z + tunnelSegmentDistance});
    lastTunnelSegmentPosition = segment.node().Position();
    activeTunnelSegments.emplace_back(segment);
    slots = static_cast<int>(segment.segments.size());
  }
  segmentNumbers.clear();
  for (int i = 0; i < slots; ++i) segmentNumbers.push_back(i);
}

void TunnelManager::OnUpdate() {
  if (generateThreats && !decorating_) DecorateAhead();
  decorating_ = generateThreats;
  if (++frames % recycleFrames != 0) return;
  frames = 0;
  RecyclePass();
}

void TunnelManager::RecyclePass() {
  // A segment left behind stays where it is until it lies well behind the rider, so that the
  // camera pulling back over a crash sees the tube go on behind him too.
  constexpr float kKeptBehind = 12;
  const PlayerController* rider = Find<PlayerController>();
  const std::vector<Ref<TunnelSegment>> moving = Recyclables;
  for (const Ref<TunnelSegment>& segment : moving) {
    if (segment && rider && segment->node().Position().z > rider->node().Position().z - kKeptBehind)
      continue;
    std::erase(Recyclables, segment);
    if (!segment) continue;
    segment->node().SetPosition({0, 0, lastTunnelSegmentPosition.z + tunnelSegmentDistance});
    lastTunnelSegmentPosition = segment->node().Position();
    activeTunnelSegments.push_back(segment);
    if (generateThreats) Decorate(*segment);
  }
}

// When the run begins to count, the rings already ahead, but for the nearest few, are decorated
// too: the first gems and germs come into sight within moments, not only once the rings behind
// the rider have gone round to the front. The nearest stay bare, so that nothing appears at once
// in front of the rider: three and a half seconds' ride, time for a small child to see the first
// germ coming and tap.
void TunnelManager::DecorateAhead() {
  constexpr float kBareAhead = 42;
  const PlayerController* rider = Find<PlayerController>();
  if (!rider) return;
  const float from = rider->node().Position().z + kBareAhead;
  for (const Ref<TunnelSegment>& segment : activeTunnelSegments) {
    if (!segment || segment->node().Position().z < from) continue;
    if (segment->activeThreats.empty() && segment->activeGems.empty()) Decorate(*segment);
  }
}

std::vector<int> TunnelManager::Draw(std::vector<int>& pool) const {
  std::vector<int> drawn;
  // A slot pool that has run dry draws no more.
  for (int i = 0; i < maxThreats && !pool.empty(); ++i) {
    const int at = RandomInt(0, static_cast<int>(pool.size()));
    drawn.push_back(pool[at]);
    pool.erase(pool.begin() + at);
  }
  return drawn;
}

void TunnelManager::Decorate(TunnelSegment& segment) {
  std::vector<int> pool = segmentNumbers;
  const int threatDraw = RandomInt(0, 101);
  const int gemDraw = RandomInt(0, 30);
  if (threatDraw < threatChance) segment.ActivateThreat(Draw(pool));
  if (gemDraw < threatGemChance) segment.ActivateGems(Draw(pool));
}

void Threat::Init() {
  if (threatMaterials.empty()) return;
  auto* renderer = node().Get<MeshRenderer>();
  if (renderer) {
    renderer->sharedMaterial =
        threatMaterials[RandomInt(0, static_cast<int>(threatMaterials.size()))];
  }
}

void Colour::GenerateColour() {
  // Bright and clear enough that the germs keep their colour through the tube's far haze, and
  // always a germ's colour: a teal, or a purple through to a pink. Never an orange or a yellow,
  // which shade to a brown, nor a green, which is the healed face's.
  constexpr float kTeal = 0.08f, kPurpleToPink = 0.23f;
  const float hue = RandomFloatIncluding(0, 1) * (kTeal + kPurpleToPink);
  newColour = FromHsv(hue < kTeal ? 0.46f + hue : 0.74f + (hue - kTeal),
                      RandomFloatIncluding(0.6f, 0.62f), RandomFloatIncluding(0.82f, 0.84f));
  if (sharedThreatMaterial) sharedThreatMaterial->color = newColour;
}

}  // namespace tunnel
