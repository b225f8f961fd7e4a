/*
 * Scales a light's colour by a wave each frame. Init finds the light and records its colour,
 * Evaluate turns game time into a factor through Wave, and update applies it.
 */
#include "game/world/light_flicker.hpp"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/app/engine.hpp"
#include "game/world/prop_motion.hpp"

float LightFlicker::Wave(WaveType type, float x, ink::Random& random) {
  switch (type) {
    case WaveType::SIN: return std::sin(2.0f * glm::pi<float>() * x);
    // Climbs from -1 at x = 0 through 0 at 0.25 to 1 at 0.5, then falls back through 0 at 0.75.
    case WaveType::TRI: return x < 0.5f ? 4.0f * x - 1.0f : 3.0f - 4.0f * x;
    case WaveType::SQR: return x < 0.5f ? 1.0f : -1.0f;
    case WaveType::SAW: return x;
    case WaveType::INV: return 1.0f - x;
    case WaveType::NOISE: return 1.0f - 2.0f * random.value();
  }
  return 1.0f;
}

float LightFlicker::Evaluate(float time, ink::Random& random) const {
  // The phase is added before scaling, so it is in seconds: time 3.1, phase 0.5 and frequency 0.5
  // give 1.8, and the wave is read at 0.8.
  const float t = (time + m_Phase) * m_Frequency;
  return m_Base + Wave(m_WaveType, t - std::floor(t), random) * m_Amplitude;
}

void LightFlicker::Init() {
  QELBehaviour::Init();
  m_Light = ink::Ref<ink::Light>(getComponent<ink::Light>());
  if (PropMotion::Require(m_Light, *this, "light on its object")) m_OriginalColor = m_Light->color;
}

void LightFlicker::update() {
  ink::Light* light = m_Light.get();
  if (!light) return;
  ink::Engine& engine = ink::Engine::current();
  // Multiplies the recorded colour, not the current one, so factors don't build up from frame to
  // frame.
  light->color = m_OriginalColor * Evaluate(engine.time().time(), engine.random());
}

void LightFlicker::OnDisposed() {
  m_Light = nullptr;
  QELBehaviour::OnDisposed();
}
