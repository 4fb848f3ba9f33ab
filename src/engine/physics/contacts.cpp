#include "engine/physics/contacts.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/overlap.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

Node* BodyOf(Trigger& trigger) {
  Node* node = &trigger.node();
  while (node && !node->Get<Body>()) node = node->Parent();
  return node;
}

WorldBox Union(const WorldBox& a, const WorldBox& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// What one side brings to the test of a pair.
struct Candidate {
  Trigger* trigger;
  std::uint64_t serial;
  Node* body;
  // Volume is final, so its type tells it without a cast (by address, as in Node::Get).
  Volume* volume;
  bool measured = false;
  WorldBox bounds{};
  std::optional<Solid> solid{};
  glm::vec3 sweep{0};  // how far a continuous body has come since the last step
};

// Where a side is now. A side without a body is measured only once a body might meet it.
void Measure(Candidate& side) {
  side.measured = true;
  if (!side.volume) {
    side.bounds = side.trigger->Bounds();
    return;
  }
  side.solid = Solid::Of(*side.volume);
  side.bounds = side.solid->Bounds();
}

bool Meet(const Candidate& a, const Candidate& b) {
  return a.trigger->meets.Contains(b.trigger->node().layer) &&
         b.trigger->meets.Contains(a.trigger->node().layer);
}

// Tries the pair at points along both sweeps, close enough that neither skips the other.
bool SweptOverlap(const Candidate& a, const Candidate& b) {
  const float gap = std::min(a.solid->Thinnest(), b.solid->Thinnest()) / 2;
  const float travel = glm::length(a.sweep - b.sweep);
  const int samples = gap > 0 ? std::clamp(static_cast<int>(std::ceil(travel / gap)), 0, 64) : 0;
  for (int k = samples; k >= 0; --k) {
    const float back = samples == 0 ? 0.f : static_cast<float>(k) / samples;
    if (Overlap(a.solid->Shifted(-a.sweep * back), b.solid->Shifted(-b.sweep * back))) return true;
  }
  return false;
}

bool Touch(const Candidate& a, Candidate& b) {
  if ((a.volume == nullptr) != (b.volume == nullptr) || a.body == b.body || !Meet(a, b)) {
    return false;
  }
  if (!b.measured) Measure(b);
  if (!a.bounds.Overlaps(b.bounds)) return false;
  if (a.solid) return SweptOverlap(a, b);
  return Overlap(static_cast<const Collider&>(*a.trigger),
                 static_cast<const Collider&>(*b.trigger));
}

}  // namespace

void Contacts::Add(Trigger& trigger) { colliders_.push_back({&trigger, nextSerial_++}); }

void Contacts::Remove(Trigger& trigger) {
  std::erase_if(colliders_, [&](const Spell& spell) { return spell.collider == &trigger; });
  for (const ContactPtr& contact : std::vector(contacts_)) {
    if (contact->first.collider == &trigger || contact->second.collider == &trigger) End(contact);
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

std::vector<Contacts::Contact> Contacts::FindOverlaps() {
  ++steps_;
  // Those with a body first, each in the order switched on: a body's side hears first.
  std::vector<Candidate> sides;
  sides.reserve(colliders_.size());
  std::size_t bodied = 0;
  for (Spell& spell : colliders_) {
    Trigger& trigger = *spell.collider;
    auto* volume = &typeid(trigger) == &typeid(Volume) ? static_cast<Volume*>(&trigger) : nullptr;
    // Found again only when something may have moved it under another body.
    if (spell.bodyAsOf != Node::lineageChanges) {
      spell.body = BodyOf(trigger);
      spell.bodyAsOf = Node::lineageChanges;
    }
    Candidate& side = sides.emplace_back(&trigger, spell.serial, spell.body, volume);
    if (!side.body) continue;
    // Measured at every step, since a sweep counts from the step before.
    Measure(side);
    Body* body = side.body->Get<Body>();
    if (side.volume && body->continuous) {
      side.sweep = body->SweepSince(steps_);
      side.bounds = Union(side.bounds, side.solid->Shifted(-side.sweep).Bounds());
    }
    std::rotate(sides.begin() + static_cast<std::ptrdiff_t>(bodied), sides.end() - 1, sides.end());
    ++bodied;
  }
  std::vector<Contact> overlaps;
  for (std::size_t a = 0; a < bodied; ++a) {
    for (std::size_t b = a + 1; b < sides.size(); ++b) {
      if (Touch(sides[a], sides[b])) {
        overlaps.push_back(
            {{sides[a].trigger, sides[a].serial}, {sides[b].trigger, sides[b].serial}});
      }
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
  const auto add = [&](Node& node, Trigger& other) {
    for (const auto& component : node.components_) {
      if (component->created_) listeners.push_back({component.get(), &other.node()});
    }
  };
  const auto addSide = [&](Trigger& own, Trigger& other) {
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
