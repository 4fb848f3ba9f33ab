#pragma once

#include <memory>
#include <vector>

#include "engine/physics/trigger.h"

namespace engine {

// The list of touching triggers, and the begin, stay and end calls that follow from it.
class Contacts {
 public:
  void Add(Trigger& trigger);
  void Remove(Trigger& trigger);
  void Step();
  // Every trigger that is on, in the order they were switched on.
  template <class Visit>
  void ForEachOn(Visit&& visit) const {
    for (const Spell& spell : colliders_) visit(*spell.collider);
  }
  // Drops every contact unannounced, for when both sides are going away.
  void Forget() { contacts_.clear(); }

 private:
  using Hook = void (Component::*)(Node&);
  // One spell of a collider being on; switching it off and on again makes another.
  struct Spell {
    Trigger* collider;
    std::uint64_t serial;
    // The nearest node with a body, itself or above it, as of a count of lineage changes.
    Node* body = nullptr;
    std::uint64_t bodyAsOf = ~std::uint64_t{0};
    bool operator==(const Spell& other) const {
      return collider == other.collider && serial == other.serial;
    }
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

  std::vector<Contact> FindOverlaps();
  bool IsOn(const Spell& spell) const;
  void Announce(const ContactPtr& contact, Hook hook);
  void End(const ContactPtr& contact);
  static std::vector<Listener> ListenersOf(const Contact& contact);

  std::vector<Spell> colliders_;
  std::vector<ContactPtr> contacts_;
  std::uint64_t nextSerial_ = 0;
  std::uint64_t steps_ = 0;
};

}  // namespace engine
