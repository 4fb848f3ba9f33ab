#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

// The list of touching colliders, and the begin, stay and end calls that follow from it.
class Contacts {
 public:
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Step();
  // Drops every contact unannounced, for when both sides are going away.
  void Forget() { contacts_.clear(); }

 private:
  using Hook = void (Component::*)(Node&);
  // One spell of a collider being on; switching it off and on again makes another.
  struct Spell {
    Collider* collider;
    std::uint64_t serial;
    bool operator==(const Spell&) const = default;
  };
  struct Listener {
    void Tell(Hook hook) const;
    bool operator==(const Listener&) const = default;

    Component* component;
    Node* other;
  };
  struct Contact {
    Spell first;  // hears first: the side with a body
    Spell second;
    bool ended = false;
    std::vector<Listener> waiting = {};  // for the begin or stay that is going round now
  };
  using ContactPtr = std::shared_ptr<Contact>;

  std::vector<Contact> FindOverlaps() const;
  bool IsOn(const Spell& spell) const;
  void Announce(const ContactPtr& contact, Hook hook);
  void End(const ContactPtr& contact);
  static std::vector<Listener> ListenersOf(const Contact& contact);

  std::vector<Spell> colliders_;
  std::vector<ContactPtr> contacts_;
  std::uint64_t nextSerial_ = 0;
};

}  // namespace engine
