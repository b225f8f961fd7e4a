/*
 * Pools copies of effect objects by their source. Take() lends a free copy for a set time, making
 * one if needed, and update() hands it back when the time is up, ready for the next Take() of that
 * source. The pool is a component on an object of its own, built on first use and again after
 * disposal, with the copies created under its node.
 */
#include "game/enemies/ink_effects.hpp"

#include "engine/app/engine.hpp"
#include "engine/tween/tweens.hpp"

namespace {
ink::Ref<InkEffects>& current() {
  static ink::Ref<InkEffects> pool;
  return pool;
}
}  // namespace

InkEffects& InkEffects::Instance() {
  ink::Ref<InkEffects>& pool = current();
  if (!pool || pool->IsDisposed) pool = &ink::GameObject::create("[Ink Effects]").addComponent<InkEffects>();
  return *pool;
}

// The reference points into m_Items and holds only until the vector next grows.
InkEffects::Item& InkEffects::MakeCopy(const ink::GameObject& source) {
  ink::GameObject& copy = ink::instantiate(source, &node());
  copy.setActive(false);
  Item item;
  item.object = &copy;
  item.source = &source;
  // Remembered because a copy may be rescaled while lent; Take() and Return() both restore it.
  item.scale = copy.transform().localScale();
  for (ink::ParticleSystem* burst : copy.getComponentsInChildren<ink::ParticleSystem>(true)) item.bursts.emplace_back(burst);
  m_Items.push_back(std::move(item));
  return m_Items.back();
}

void InkEffects::Prewarm(const ink::GameObject& source, int count) {
  int have = CopiesOf(source);
  // Makes room for all missing copies at once: with 2 present and 5 wanted it reserves 3 more. The
  // max keeps a negative difference from turning into a huge size.
  if (m_Items.capacity() < m_Items.size() + static_cast<size_t>(std::max(0, count - have)))
    m_Items.reserve(m_Items.size() + static_cast<size_t>(count - have));
  for (; have < count; ++have) MakeCopy(source);
}

ink::GameObject& InkEffects::Take(const ink::GameObject& source, const glm::vec3& position, const glm::quat& rotation,
                                  float lifetime) {
  Item* free = nullptr;
  // A copy destroyed elsewhere leaves its item behind with a null object, which is passed over.
  for (Item& item : m_Items)
    if (!item.lent && item.source == &source && item.object) {
      free = &item;
      break;
    }
  if (!free) free = &MakeCopy(source);
  free->lent = true;
  free->returnAt = ink::time().time() + lifetime;
  ink::GameObject& object = *free->object;
  object.transform().setPositionAndRotation(position, rotation);
  object.transform().setLocalScale(free->scale);
  object.setActive(true);
  // Cleared first, so no particles from the previous loan show up at the new place.
  for (const auto& burst : free->bursts)
    if (burst) {
      burst->clear();
      burst->play();
    }
  return object;
}

void InkEffects::Return(Item& item) {
  item.lent = false;
  ink::GameObject* object = item.object.get();
  if (!object) return;
  // Before the scale is restored, or a running tween could change it again.
  ink::tween::killTarget(object->transform());
  object->transform().setLocalScale(item.scale);
  object->setActive(false);
}

void InkEffects::update() {
  const float now = ink::time().time();
  // A copy taken at 10 s for 2 s goes back in the first update at or after 12 s.
  for (Item& item : m_Items)
    if (item.lent && now >= item.returnAt) Return(item);
}

int InkEffects::LentCount() const {
  int n = 0;
  for (const Item& item : m_Items) n += item.lent ? 1 : 0;
  return n;
}

int InkEffects::CopiesOf(const ink::GameObject& source) const {
  int n = 0;
  for (const Item& item : m_Items) n += item.source == &source && item.object ? 1 : 0;
  return n;
}

void InkEffects::OnDisposed() { m_Items.clear(); }
