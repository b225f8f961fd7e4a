#include "engine/physics/internal/contact_tracker.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/contact_listeners.hpp"
#include "engine/physics/internal/bullet_math.hpp"
#include "engine/physics/internal/world_impl.hpp"
#include "engine/physics/rigidbody.hpp"

namespace ink::physics {
namespace {

// Solid pairs keep touching within this gap, so resting contacts do not flicker between exit and enter.
constexpr float kSolidContactGap = 0.01f;

glm::vec3 velocityOf(const btCollisionObject* object) {
  const btRigidBody* rb = btRigidBody::upcast(object);
  return rb ? toGlm(rb->getLinearVelocity()) : glm::vec3(0.0f);
}

Rigidbody* carrierOf(const Collider& c) {
  if (Rigidbody* rb = c.attachedRigidbody()) return rb;
  return c.isTrigger() ? c.getComponentInParent<Rigidbody>() : nullptr;
}

// Parts of one thing (colliders of one body, a trigger under its own controller) never report each other.
bool sameThing(const Collider& a, const Collider& b) {
  const Rigidbody* ra = carrierOf(a);
  if (ra && ra == carrierOf(b)) return true;
  return a.transform().isChildOf(b.transform()) || b.transform().isChildOf(a.transform());
}

}  // namespace

void ContactTracker::collect(btDispatcher& dispatcher) {
  ++step_;
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const Body* b0 = bodyOf(m->getBody0());
    const Body* b1 = bodyOf(m->getBody1());
    if (!b0 || !b1 || m->getNumContacts() == 0) continue;
    const bool trigger = b0->trigger || b1->trigger;
    if (b0->trigger && b1->trigger) continue;
    // Collision calls need a simulated body; controllers hear about solids through their own hit call.
    if (!trigger && ((!b0->dynamic && !b1->dynamic) || b0->controller || b1->controller)) continue;
    const float gap = trigger ? 0.0f : kSolidContactGap;
    for (int p = 0; p < m->getNumContacts(); ++p) {
      const btManifoldPoint& pt = m->getContactPoint(p);
      if (pt.getDistance() > gap) continue;
      Collider* c0 = b0->colliderAt(pt.m_index0);
      Collider* c1 = b1->colliderAt(pt.m_index1);
      if (!c0 || !c1 || sameThing(*c0, *c1)) break;
      Pair info;
      info.point = toGlm(pt.getPositionWorldOnB());
      info.normal = toGlm(pt.m_normalWorldOnB);
      info.relativeVelocity = velocityOf(m->getBody0()) - velocityOf(m->getBody1());
      touch(*c0, *c1, trigger, info);
      break;
    }
  }
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.seen == step_) {
      ++it;
      continue;
    }
    queue_.push_back({Kind::Exit, it->first, it->second});
    it = pairs_.erase(it);
  }
  drain();
}

void ContactTracker::touch(Collider& a, Collider& b, bool trigger, const Pair& info) {
  Key key{&a, &b};
  bool swapped = false;
  if (key.b < key.a) {
    std::swap(key.a, key.b);
    swapped = true;
  }
  auto [it, added] = pairs_.try_emplace(key);
  Pair& pair = it->second;
  if (added) {
    pair.a = Ref<Collider>(const_cast<Collider*>(key.a));
    pair.b = Ref<Collider>(const_cast<Collider*>(key.b));
    pair.trigger = trigger;
  } else if (pair.seen == step_) {
    return;  // another manifold of the same pair
  }
  pair.seen = step_;
  pair.point = info.point;
  pair.normal = swapped ? -info.normal : info.normal;
  pair.relativeVelocity = swapped ? -info.relativeVelocity : info.relativeVelocity;
  queue_.push_back({added ? Kind::Enter : Kind::Stay, key, pair});
}

void ContactTracker::forget(const Collider& collider) {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->first.a != &collider && it->first.b != &collider) {
      ++it;
      continue;
    }
    queue_.push_back({Kind::Exit, it->first, it->second});
    it = pairs_.erase(it);
  }
  drain();
}

void ContactTracker::drain() {
  if (draining_) return;  // the running drain picks up what its callbacks queue
  draining_ = true;
  for (size_t i = 0; i < queue_.size(); ++i) {
    const Event e = queue_[i];  // by value: callbacks may grow the queue
    // A pair that ended inside an earlier callback gets no more stays (its enter and exit still go out).
    if (e.kind == Kind::Stay && !pairs_.contains(e.key)) continue;
    deliver(e);
  }
  queue_.clear();
  draining_ = false;
}

void ContactTracker::deliver(const Event& e) {
  Collider* a = e.pair.a.get();
  Collider* b = e.pair.b.get();
  if (!a || !b) return;
  deliverSide(*a, *b, e, true);
  if ((a = e.pair.a.get()) && (b = e.pair.b.get())) deliverSide(*b, *a, e, false);
}

void ContactTracker::deliverSide(Collider& self, Collider& other, const Event& e, bool sideA) {
  Collision collision;
  if (!e.pair.trigger) {
    collision.collider = &other;
    collision.rigidbody = other.attachedRigidbody();
    collision.point = e.pair.point;
    collision.normal = sideA ? e.pair.normal : -e.pair.normal;
    collision.relativeVelocity = sideA ? e.pair.relativeVelocity : -e.pair.relativeVelocity;
  }
  Ref<Collider> otherRef(other);
  auto callOn = [&](GameObject& object) {
    const auto& components = object.components();
    for (size_t i = 0; i < components.size() && otherRef; ++i) {  // by index: callbacks may add components
      auto* behaviour = dynamic_cast<Behaviour*>(components[i].get());
      if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
      if (e.pair.trigger) {
        auto* l = dynamic_cast<TriggerListener*>(behaviour);
        if (!l) continue;
        if (e.kind == Kind::Enter) l->onTriggerEnter(other);
        else if (e.kind == Kind::Stay) l->onTriggerStay(other);
        else l->onTriggerExit(other);
      } else {
        auto* l = dynamic_cast<CollisionListener*>(behaviour);
        if (!l) continue;
        if (e.kind == Kind::Enter) l->onCollisionEnter(collision);
        else if (e.kind == Kind::Stay) l->onCollisionStay(collision);
        else l->onCollisionExit(collision);
      }
    }
  };
  GameObject& own = self.gameObject();
  // A trigger under a rigidbody has a body of its own, but reports to the rigidbody's object like the solid parts.
  Rigidbody* rb = carrierOf(self);
  callOn(own);
  if (rb && &rb->gameObject() != &own && otherRef) callOn(rb->gameObject());
}

}  // namespace ink::physics
