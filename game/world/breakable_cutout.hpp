#pragma once
// A cardboard figure that shatters into pieces when struck and quietly puts itself back together once neither the
// figure nor any piece is in a camera's view: it is whole again the next time the player looks.
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/renderer.hpp"
#include "framework/core/qel_behaviour.hpp"

class BreakableCutout : public QEL::Core::QELBehaviour {
 public:
  static constexpr const char* IMPACT_CLIP = "Audio/SFX/SFX_Dapplo_Cutout_Impact_01";
  static constexpr float PIECE_FORCE = 1500.0f;
  static constexpr float PIECE_RADIUS = 10.0f;
  static constexpr float PIECE_LIFT = 0.25f;

  // A piece and its pose at start, kept in its parent's space so a cutout moved after it was made still mends
  // where it stands.
  struct BrokenCutout {
    ink::Ref<ink::Rigidbody> Rigidbody;
    ink::Ref<ink::Renderer> Renderer;
    glm::vec3 Origin{0.0f};
    glm::quat OriginRotation{1.0f, 0.0f, 0.0f, 0.0f};
  };

  bool IsBroken() const { return m_IsBroken; }
  const std::vector<BrokenCutout>& Pieces() const { return m_BrokenCutouts; }
  void Break(const glm::vec3& fromPosition);

  void Init() override;
  void update() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_StaticCutout", &BreakableCutout::m_StaticCutout);
    f.field("m_BrokenCutout", &BreakableCutout::m_BrokenCutout);
    f.field("m_StaticRenderer", &BreakableCutout::m_StaticRenderer);
  }

 private:
  bool AnyPartSeen() const;
  void Restore();
  void SetCollidersEnabled(bool enabled);

  ink::Ref<ink::GameObject> m_StaticCutout;
  ink::Ref<ink::GameObject> m_BrokenCutout;
  ink::Ref<ink::Renderer> m_StaticRenderer;
  std::vector<BrokenCutout> m_BrokenCutouts;
  ink::Ref<ink::Collider> m_Collider;
  ink::Ref<ink::Collider> m_RendererCollider;
  int m_BrokenCuroutsCount = 0;
  bool m_IsVisible = false;
  bool m_IsBroken = false;
};
