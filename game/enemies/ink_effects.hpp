#pragma once
// The ink splats and bursts Searchers leave behind, copied from their templates ahead of time and lent out: a trail
// of splats every few tenths of a second costs no allocation. One pool per scene, on the object "[Ink Effects]";
// lent effects go back to it when their time is up (their tweens are killed, their scale restored, their particle
// systems cleared) and wait there, inactive.
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/game_object.hpp"
#include "engine/render/particle_system.hpp"
#include "framework/core/qel_behaviour.hpp"

class InkEffects : public QEL::Core::QELBehaviour {
 public:
  template <class F>
  static void reflect(F&) {}

  // The active scene's pool, made on first use.
  static InkEffects& Instance();

  // Makes copies of `source` until `count` of them are waiting.
  void Prewarm(const ink::GameObject& source, int count);
  // A copy of `source` at the pose, active, for `lifetime` seconds of game time. Another copy is made only when
  // every one is lent.
  ink::GameObject& Take(const ink::GameObject& source, const glm::vec3& position, const glm::quat& rotation,
                        float lifetime);
  int LentCount() const;
  int CopiesOf(const ink::GameObject& source) const;

  void update() override;
  void OnDisposed() override;

 private:
  struct Item {
    ink::Ref<ink::GameObject> object;
    std::vector<ink::Ref<ink::ParticleSystem>> bursts;  // found once, restarted at each lending
    const ink::GameObject* source = nullptr;
    glm::vec3 scale{1.0f};
    float returnAt = 0.0f;
    bool lent = false;
  };
  Item& MakeCopy(const ink::GameObject& source);
  void Return(Item& item);

  std::vector<Item> m_Items;
};
