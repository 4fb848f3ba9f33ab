#pragma once

#include "engine/engine.h"

namespace hyper {

// Whether a scatterer makes copies of its object or moves the object itself.
enum class AssigneOrInt { Intantiate, AssignePostion };

// The object a scatterer places. Moved, it is `object`; copied, `build` makes one copy under a
// parent, and `scale` is the scale that a new copy starts with.
struct SceneTemplate {
  Ref<Node> object;
  std::function<Node&(Node& parent)> build;
  Vec3 scale{1, 1, 1};
};

// How one placement of a scatterer goes: copies take the spot's rotation or none, under `parent`.
struct Placing {
  AssigneOrInt mode = AssigneOrInt::Intantiate;
  bool assigneScale = true;
  bool turnCopies = false;
  Node* parent = nullptr;
};

// Puts the object, or a copy of it, on a spot drawn at random from `spots`, which that spot leaves;
// with `assigneScale`, the template itself takes the spot's scale, so the next copy starts with it.
// Nothing is placed when no spot is left. Gives the copy made, if any.
Node* PlaceOnRandomSpot(std::vector<Ref<Node>>& spots, int& pick, SceneTemplate& what,
                        const Placing& how);

// On its first frame, puts `NumberOfObjectsRequired` copies of its object on as many spots, each
// turned as its spot is, under its own node; or moves the object itself from spot to spot.
class AssigneMeRandomPostions final : public Component {
 public:
  std::vector<Ref<Node>> AvaliablePostions;
  SceneTemplate Pref_Object;
  int NumberOfObjectsRequired = 0;
  bool AssigneScale = true;
  AssigneOrInt AssigneOrIntantiate = AssigneOrInt::Intantiate;
  int RamdomNumber = 0;

 private:
  void OnStart() override;
};

// The same placing on demand, with the object and the parent given; copies are not turned.
class AsigneObjetsPostions final : public Component {
 public:
  std::vector<Ref<Node>> AvaliablePostions;
  bool AssigneScale = true;
  AssigneOrInt AssigneOrIntantiate = AssigneOrInt::Intantiate;
  int RamdomNumber = 0;

  void AssigneMe(SceneTemplate& Pref_Objects, int NumberOfObjectsRequired, Node& _Myparent);
};

// On its first frame, scatters copies of its template as its own children over the spots of
// `_asigneObjetsPostions`.
class PotionFrom_PickablePoint final : public Component {
 public:
  Ref<AsigneObjetsPostions> _asigneObjetsPostions;
  SceneTemplate Pref_Objects;
  int NumberOfObjectsRequired = 0;

 private:
  void OnStart() override;
};

// Gives its picture a random look on its first frame.
class AssigneRandomSprite final : public Component {
 public:
  std::vector<Picture> sprites;

 private:
  void OnStart() override;
};

// Keeps its node where the whole of `Rendera` with the parts under it lies within the main
// camera's view; the depth is left alone. It is measured on the first frame, and again every frame
// while it is part of the node. A tool's picture hangs from its tip, so it is rarely centred on
// its node.
class Boundaries final : public Component {
 public:
  Ref<Camera> MainCamera;
  Ref<Node> Rendera;

  Vec2 playerSize{0};
  // From the node to the middle of the picture.
  Vec2 pictureOffset{0};
  // Screen pixels at the top of the view that the picture keeps clear of, such as a banner, and
  // on every side, so that a part that turns as it moves is not cut off.
  float topClear = 0, edgeClear = 0;
  float distance = 0;
  float leftBorder = 0, rightBorder = 0, bottomBorder = 0, topBorder = 0;

 private:
  void OnStart() override;
  void OnLateUpdate() override;
  void Measure();

  Vec3 viewLow_{}, viewHigh_{};
};

// The world area that an image and the images of its switched-on parts cover, along the world's
// axes, however they are scaled and turned. A target that a tool holds is not one of its parts.
Rect WorldAreaOf(const Node& picture);

// Watches a list of objects: each check drops those that are no longer active, and the list is
// completed once it is empty.
class CheckMyChildCountActive final : public Component {
 public:
  std::vector<Ref<Node>> CheckList;
  bool Completed = false;

  void CheckMyChilds();
};

}  // namespace hyper
