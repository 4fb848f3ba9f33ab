#pragma once

#include "engine/engine.h"

namespace heartline {

class CircleMovement;

// On a background camera that drifts along +x: its layers are rows of tiles that wrap round as
// the camera passes them and follow it the more, the farther they lie, so that far ones seem slow.
class ParallaxEffect : public Component {
 public:
  std::vector<Ref<Node>> levels;  // each with a picture, which becomes a row of tiles
  Ref<Camera> mainCamera;
  Vec2 screenBounds;  // the world point of the screen's top right corner, at the start
  float choke = 0;    // the overlap trimmed from each tile's width
  float scrollSpeed = 1;
  Vec3 lastScreenPosition;
  // Called with each row and each tile made of it as the rows are laid out, before either is
  // drawn: a row may put things of its own on its tiles.
  std::function<void(Node& row, Node& tile)> dress;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void Tile(Node& level);
  void Wrap(Node& level);
};

// A strip that drifts along while a level is under way, and starts again from `Start_Post` once
// it reaches `End_Post`.
class BackgroundMoveScript : public Component {
 public:
  Ref<heartline::CircleMovement> CircleMovement;
  float scrollSpeed = 1;
  Ref<Node> End_Post, Start_Post;

 private:
  void OnUpdate() override;
};

}  // namespace heartline
