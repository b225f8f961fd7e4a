#include "game/world/light_fixture_controller.hpp"

#include "game/world/prop_motion.hpp"

void LightFixtureController::Init() {
  QELBehaviour::Init();
  PropMotion::RequireAll(m_Lights, *this, "light in m_Lights");
  PropMotion::Require(m_LightRenderer, *this, "m_LightRenderer");
}

// The fixture's first material slot carries the lit or unlit look; its other slots (the shade) stay.
void LightFixtureController::Switch(bool on) {
  const ink::AssetPtr<ink::Material>& look = on ? m_OnMaterial : m_OffMaterial;
  if (ink::Renderer* renderer = m_LightRenderer.get(); renderer && look) {
    std::vector<ink::AssetPtr<ink::Material>> slots = renderer->sharedMaterials();
    if (slots.empty()) slots.push_back(look);
    else slots[0] = look;
    renderer->setSharedMaterials(std::move(slots));
  }
  for (const auto& light : m_Lights)
    if (light) light->setEnabled(on);
}
