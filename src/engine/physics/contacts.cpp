#include "engine/physics/contacts.h"

#include "engine/core/log.h"
#include "engine/physics/overlap.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

Node* BodyOf(Collider& collider) {
  Node* node = &collider.node();
  while (node && !node->Get<Body>()) node = node->Parent();
  return node;
}

}  // namespace

void Contacts::Add(Collider& collider) { colliders_.push_back({&collider, nextSerial_++}); }

void Contacts::Remove(Collider& collider) {
  std::erase_if(colliders_, [&](const Spell& spell) { return spell.collider == &collider; });
  for (const ContactPtr& contact : std::vector(contacts_)) {
    if (contact->first.collider == &collider || contact->second.collider == &collider) End(contact);
  }
}

void Contacts::Step() {
  const std::vector<Contact> overlaps = FindOverlaps();
  const auto same = [](const Contact& a, const Contact& b) {
    return (a.first == b.first && a.second == b.second) ||
           (a.first == b.second && a.second == b.first);
  };
  for (const ContactPtr& contact : std::vector(contacts_)) {
    if (std::ranges::none_of(overlaps, [&](auto& pair) { return same(pair, *contact); })) {
      End(contact);
    }
  }
  for (const Contact& pair : overlaps) {
    if (!IsOn(pair.first) || !IsOn(pair.second)) continue;
    const auto known = std::ranges::find_if(contacts_, [&](auto& c) { return same(pair, *c); });
    const bool isNew = known == contacts_.end();
    const ContactPtr contact =
        isNew ? contacts_.emplace_back(std::make_shared<Contact>(pair)) : *known;
    Announce(contact, isNew ? &Component::OnTriggerBegin : &Component::OnTriggerStay);
  }
}

std::vector<Contacts::Contact> Contacts::FindOverlaps() const {
  struct Candidate {
    Spell spell;
    Node* body;
    Rect bounds;
  };
  std::vector<Candidate> all;
  for (const Spell& spell : colliders_) {
    all.push_back({spell, BodyOf(*spell.collider), spell.collider->ScreenBounds()});
  }
  const auto bodiless = std::ranges::stable_partition(all, &Candidate::body).begin();

  std::vector<Contact> overlaps;
  for (auto a = all.begin(); a != bodiless; ++a) {
    for (auto b = std::next(a); b != all.end(); ++b) {
      if (a->body == b->body || a->bounds.Overlap(b->bounds).Empty()) continue;
      if (Overlap(*a->spell.collider, *b->spell.collider)) overlaps.push_back({a->spell, b->spell});
    }
  }
  return overlaps;
}

bool Contacts::IsOn(const Spell& spell) const {
  return std::ranges::find(colliders_, spell) != colliders_.end();
}

// If one handler ends the contact, those after it still hear of it before its end.
void Contacts::Announce(const ContactPtr& contact, Hook hook) {
  contact->waiting = ListenersOf(*contact);
  while (!contact->waiting.empty()) {
    const Listener listener = contact->waiting.front();
    contact->waiting.erase(contact->waiting.begin());
    const bool endedMeanwhile = contact->ended;
    listener.Tell(hook);
    if (endedMeanwhile) listener.Tell(&Component::OnTriggerEnd);
  }
}

void Contacts::End(const ContactPtr& contact) {
  if (std::exchange(contact->ended, true)) return;
  std::erase(contacts_, contact);
  for (const Listener& listener : ListenersOf(*contact)) {
    if (std::ranges::count(contact->waiting, listener) == 0)
      listener.Tell(&Component::OnTriggerEnd);
  }
}

std::vector<Contacts::Listener> Contacts::ListenersOf(const Contact& contact) {
  std::vector<Listener> listeners;
  const auto add = [&](Node& node, Collider& other) {
    for (const auto& component : node.components_) {
      if (component->created_) listeners.push_back({component.get(), &other.node()});
    }
  };
  const auto addSide = [&](Collider& own, Collider& other) {
    add(own.node(), other);
    if (Node* body = BodyOf(own); body && body != &own.node()) add(*body, other);
  };
  addSide(*contact.first.collider, *contact.second.collider);
  addSide(*contact.second.collider, *contact.first.collider);
  return listeners;
}

void Contacts::Listener::Tell(Hook hook) const {
  Guarded(component->node().name, [&] { (component->*hook)(*other); });
}

}  // namespace engine
