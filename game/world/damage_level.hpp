#pragma once
// One damage stage of a breakable: at or below `healthTrigger` remaining hits its material goes on the breakable's
// main renderer and its damage object is switched on.
#include "engine/core/object.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/fields.hpp"

namespace ink {
class GameObject;
}

struct DamageLevel {
  float healthTrigger = 0.0f;
  ink::AssetPtr<ink::Material> material;
  ink::Ref<ink::GameObject> damageObject;

  template <class F>
  static void reflect(F& f) {
    f.field("healthTrigger", &DamageLevel::healthTrigger);
    f.field("material", &DamageLevel::material);
    f.field("damageObject", &DamageLevel::damageObject);
  }
};
