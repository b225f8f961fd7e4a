/*
 * Supplies component types whose fields cover many kinds of value, for tests that load them from
 * scene files. The types list their fields in a static reflect(), which hands a name and a member
 * pointer to a visitor, so JSON keys can be matched to members without the visitor knowing the
 * type. registerSamples() has to run before a scene that names these types is loaded.
 */
#pragma once
// Component types that exercise every kind of configurable field.
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/math/animation_curve.hpp"
#include "engine/math/mathf.hpp"
#include "engine/scene/component_registry.hpp"

namespace ink::test {

enum class Surface { WOOD, METAL, INK };
}  // namespace ink::test

// Lets files write "METAL" for the enum value. It stands outside ink::test because a
// specialisation must be declared in a namespace that encloses the template, and before the first
// use that would instantiate it.
template <>
struct ink::EnumNames<ink::test::Surface> {
  static constexpr std::pair<const char*, ink::test::Surface> values[] = {
      {"WOOD", ink::test::Surface::WOOD}, {"METAL", ink::test::Surface::METAL}, {"INK", ink::test::Surface::INK}};
};

namespace ink::test {

struct Waypoint {
  std::string label;
  glm::vec3 at{0};
  Ref<GameObject> marker;
  template <class F>
  static void reflect(F& f) {
    f.field("label", &Waypoint::label).field("at", &Waypoint::at).field("marker", &Waypoint::marker);
  }
};

class Lamp : public Behaviour {
 public:
  float m_Intensity = 1.0f;  // code default a file may override
  template <class F>
  static void reflect(F& f) {
    f.field("m_Intensity", &Lamp::m_Intensity);
  }
};

class Everything : public Behaviour {
 public:
  int m_Count = 7;
  bool m_On = false;
  std::string m_Label;
  glm::vec2 m_Size{0};
  glm::vec3 m_Offset{0};
  Color m_Tint{1};
  // The identity rotation: glm's constructor takes w first.
  glm::quat m_Turn{1, 0, 0, 0};
  Surface m_Surface = Surface::WOOD;
  std::vector<float> m_Delays;
  std::vector<Waypoint> m_Route;
  Waypoint m_Home;
  LayerMask m_Mask;
  AnimationCurve m_Curve;
  Ref<Lamp> m_Lamp;
  Ref<GameObject> m_Door;
  std::vector<Ref<Lamp>> m_Lamps;
  template <class F>
  static void reflect(F& f) {
    // A new member must be added here too, or a visitor never sees it.
    f.field("m_Count", &Everything::m_Count).field("m_On", &Everything::m_On).field("m_Label", &Everything::m_Label);
    f.field("m_Size", &Everything::m_Size).field("m_Offset", &Everything::m_Offset).field("m_Tint", &Everything::m_Tint);
    f.field("m_Turn", &Everything::m_Turn).field("m_Surface", &Everything::m_Surface);
    f.field("m_Delays", &Everything::m_Delays).field("m_Route", &Everything::m_Route).field("m_Home", &Everything::m_Home);
    f.field("m_Mask", &Everything::m_Mask).field("m_Curve", &Everything::m_Curve).field("m_Lamp", &Everything::m_Lamp);
    f.field("m_Door", &Everything::m_Door).field("m_Lamps", &Everything::m_Lamps);
  }
};

// A derived type inherits its base's fields through the base's reflect.
class BrightLamp : public Lamp {
 public:
  float m_Glow = 0;
  template <class F>
  static void reflect(F& f) {
    Lamp::reflect(f);
    f.field("m_Glow", &BrightLamp::m_Glow);
  }
};

// The strings are what a file writes under "type". Fixtures call this in SetUp, so the same names
// are registered again for each test.
inline void registerSamples() {
  registerComponent<Lamp>("Lamp");
  registerComponent<Everything>("Everything");
  registerComponent<BrightLamp>("BrightLamp");
}

}  // namespace ink::test
