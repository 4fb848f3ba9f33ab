/*
 * Walks the tree depth first, testing a node before its children and stopping at the first match.
 * The scene's tree is searched before the persistent one, so a scene node hides a persistent node
 * that also matches.
 */
#include "engine/scene/find.h"

#include "engine/game.h"

namespace engine {
namespace {

Node* Search(Node& node, const std::function<bool(Node&)>& wanted) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    Node& child = node.ChildAt(i);
    // Skips the whole branch, as nothing below an inactive node can be active.
    if (!child.IsActive()) continue;
    if (wanted(child)) return &child;
    if (Node* found = Search(child, wanted)) return found;
  }
  return nullptr;
}

}  // namespace

Node* FindNodeWhere(const std::function<bool(Node&)>& wanted) {
  World& world = Game::Current().world;
  // The two roots are not offered to `wanted`, only what is below them. A predicate that never
  // accepts makes the walk visit all active nodes of both trees, as FindAll needs.
  Node* found = Search(world.SceneRoot(), wanted);
  return found ? found : Search(world.Persistent(), wanted);
}

Node* FindNode(std::string_view name) {
  return FindNodeWhere([name](Node& node) { return node.name == name; });
}

Node* FindTagged(std::string_view tag) {
  return FindNodeWhere([tag](Node& node) { return node.tag == tag; });
}

}  // namespace engine
