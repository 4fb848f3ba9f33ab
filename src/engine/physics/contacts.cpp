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

// If the first side's handler ends the contact, the second still hears of it before its end.
void Contacts::Announce(const ContactPtr& contact, Hook hook) {
  contact->secondIsWaiting = true;
  Tell(contact->first, hook, contact->second);
  contact->secondIsWaiting = false;
  const bool endedMeanwhile = contact->ended;
  Tell(contact->second, hook, contact->first);
  if (endedMeanwhile) Tell(contact->second, &Component::OnTriggerEnd, contact->first);
}

void Contacts::End(const ContactPtr& contact) {
  if (std::exchange(contact->ended, true)) return;
  std::erase(contacts_, contact);
  Tell(contact->first, &Component::OnTriggerEnd, contact->second);
  if (!contact->secondIsWaiting) Tell(contact->second, &Component::OnTriggerEnd, contact->first);
}

void Contacts::Tell(const Spell& listener, Hook hook, const Spell& other) {
  const auto tell = [&](Node& node) {
    for (std::size_t i = 0; i < node.components_.size(); ++i) {
      Component& component = *node.components_[i];
      if (!component.created_) continue;
      Guarded(node.name, [&] { (component.*hook)(other.collider->node()); });
    }
  };
  Node& own = listener.collider->node();
  Node* body = BodyOf(*listener.collider);
  tell(own);
  if (body && body != &own) tell(*body);
}

}  // namespace engine
