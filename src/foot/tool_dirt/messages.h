#pragma once

#include "engine/engine.h"

namespace foot::tool_dirt {

// What the tools tell the patient's manager, which hears them on its node.
class PatientMessages {
 public:
  virtual ~PatientMessages() = default;
  virtual void CharacterIsHappy() = 0;
  virtual void CharacterIsNormal() = 0;
  virtual void CharacterIsInPain() = 0;
};

// A message that a scene names, such as the one a tool hands over with ("MoveIn", "Move"). Every
// component of the node that knows the name does what it means.
class NamedMessages {
 public:
  virtual ~NamedMessages() = default;
  virtual void Receive(std::string_view message) = 0;
};

inline void SendByName(Node& node, std::string_view message) {
  node.Send(&NamedMessages::Receive, message);
}

template <class Method>
void TellPatient(const Ref<Node>& manager, Method method) {
  if (manager) manager->Send(method);
}

}  // namespace foot::tool_dirt
