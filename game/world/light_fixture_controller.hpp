/*
 * TurnOn and TurnOff share Switch, which swaps the fixture's material and then enables or disables
 * its lights. No on/off state is stored, so until the first call the lamp looks as the scene set
 * it.
 */
#pragma once
// A lamp the chapter scripts switch: its lights and the lit or unlit look of its fixture.
#include <vector>

#include "engine/core/object.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "framework/core/qel_behaviour.hpp"

class LightFixtureController : public QEL::Core::QELBehaviour {
 public:
  void TurnOn() { Switch(true); }
  void TurnOff() { Switch(false); }

  void Init() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_Lights", &LightFixtureController::m_Lights);
    f.field("m_LightRenderer", &LightFixtureController::m_LightRenderer);
    f.field("m_OnMaterial", &LightFixtureController::m_OnMaterial);
    f.field("m_OffMaterial", &LightFixtureController::m_OffMaterial);
  }

 private:
  void Switch(bool on);

  // Empty entries are skipped when switching.
  std::vector<ink::Ref<ink::Light>> m_Lights;
  ink::Ref<ink::Renderer> m_LightRenderer;
  // If the material for a state is unset, the renderer keeps its current look and the lights still
  // switch.
  ink::AssetPtr<ink::Material> m_OnMaterial;
  ink::AssetPtr<ink::Material> m_OffMaterial;
};
