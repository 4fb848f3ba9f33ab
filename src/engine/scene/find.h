#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// All of these see active nodes only, in tree order, and give null for none. They walk the whole
// tree, so keep the answer in a Ref.
Node* FindNodeWhere(const std::function<bool(Node&)>& wanted);
Node* FindNode(std::string_view name);
Node* FindTagged(std::string_view tag);

template <class T>
T* Find() {
  Node* node = FindNodeWhere([](Node& candidate) { return candidate.Get<T>() != nullptr; });
  return node ? node->Get<T>() : nullptr;
}

// The first of its type on each node.
template <class T>
std::vector<T*> FindAll() {
  std::vector<T*> all;
  FindNodeWhere([&](Node& candidate) {
    if (T* found = candidate.Get<T>()) all.push_back(found);
    return false;
  });
  return all;
}

}  // namespace engine
