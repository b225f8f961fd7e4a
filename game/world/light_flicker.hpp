#pragma once
// A lamp whose brightness follows a wave: each frame the light's colour (alpha too) is its starting colour times
// base + wave x amplitude. The wave runs on game time; while the component is disabled the light keeps its last
// colour, and enabling it again resumes the wave where game time has got to.
#include "engine/core/object.hpp"
#include "engine/math/random.hpp"
#include "engine/render/light.hpp"
#include "engine/scene/field_codecs.hpp"
#include "framework/core/qel_behaviour.hpp"

enum class WaveType { SIN = 0, TRI = 1, SQR = 2, SAW = 3, INV = 4, NOISE = 5 };

template <>
struct ink::EnumNames<WaveType> {
  static constexpr std::pair<const char*, WaveType> values[] = {{"SIN", WaveType::SIN}, {"TRI", WaveType::TRI},
                                                                 {"SQR", WaveType::SQR}, {"SAW", WaveType::SAW},
                                                                 {"INV", WaveType::INV}, {"NOISE", WaveType::NOISE}};
};

class LightFlicker : public QEL::Core::QELBehaviour {
 public:
  // The wave at x in [0, 1): SIN, TRI and SQR swing between -1 and 1, SAW rises from 0 to 1, INV falls from 1 to 0,
  // NOISE is a fresh draw in [-1, 1] from `random`; an unknown type holds 1.
  static float Wave(WaveType type, float x, ink::Random& random);
  // The colour factor at game time `time`.
  float Evaluate(float time, ink::Random& random) const;

  void Init() override;
  void OnDisposed() override;
  void update() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_WaveType", &LightFlicker::m_WaveType);
    f.field("m_Base", &LightFlicker::m_Base);
    f.field("m_Amplitude", &LightFlicker::m_Amplitude);
    f.field("m_Phase", &LightFlicker::m_Phase);
    f.field("m_Frequency", &LightFlicker::m_Frequency);
  }

 private:
  WaveType m_WaveType = WaveType::SIN;
  float m_Base = 0.0f;
  float m_Amplitude = 0.0f;
  float m_Phase = 0.0f;
  float m_Frequency = 0.0f;
  ink::Ref<ink::Light> m_Light;
  glm::vec4 m_OriginalColor{1.0f};
};
