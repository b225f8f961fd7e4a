#include "tools/sfxgen/oscillator.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ink::tools {

namespace {

// Band-limited step correction around a discontinuity at phase 0 (t in [0, 1), dt the phase increment).
double polyBlep(double t, double dt) {
  if (dt <= 0.0) return 0.0;
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

Oscillator::Oscillator(Wave wave, double duty, uint64_t seed, double startPhase)
    : wave_(wave), duty_(std::clamp(duty, 0.01, 0.99)), phase_(wrap(startPhase)), noise_(seed) {}

double Oscillator::next(double frequency, double sampleRate) {
  switch (wave_) {
    case Wave::WhiteNoise:
    case Wave::PinkNoise:
    case Wave::BrownNoise: return colouredNoise();
    case Wave::Pluck: return pluck(frequency, sampleRate);
    default: {
      const double increment = std::clamp(frequency / sampleRate, 0.0, 0.5);
      const double out = periodic(increment);
      phase_ = wrap(phase_ + increment);
      return out;
    }
  }
}

double Oscillator::periodic(double dt) {
  const double t = phase_;
  switch (wave_) {
    case Wave::Sine: return std::sin(2.0 * std::numbers::pi * t);
    case Wave::Saw: return 2.0 * t - 1.0 - polyBlep(t, dt);
    case Wave::Square: {
      double out = t < duty_ ? 1.0 : -1.0;
      out += polyBlep(t, dt);
      out -= polyBlep(wrap(t - duty_), dt);
      return out;
    }
    default: return 1.0 - 4.0 * std::fabs(t - 0.5);  // triangle
  }
}

double Oscillator::colouredNoise() {
  const double white = noise_.bipolar();
  if (wave_ == Wave::WhiteNoise) return white;
  if (wave_ == Wave::BrownNoise) {
    // Leaky integration keeps the walk from drifting off.
    brown_ = (brown_ + white * 0.02) * 0.998;
    return std::clamp(brown_ * 3.5, -1.0, 1.0);
  }
  // Paul Kellet's economy pink filter.
  double* b = pink_;
  b[0] = 0.99886 * b[0] + white * 0.0555179;
  b[1] = 0.99332 * b[1] + white * 0.0750759;
  b[2] = 0.96900 * b[2] + white * 0.1538520;
  b[3] = 0.86650 * b[3] + white * 0.3104856;
  b[4] = 0.55000 * b[4] + white * 0.5329522;
  b[5] = -0.7616 * b[5] - white * 0.0168980;
  const double pink = b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + white * 0.5362;
  b[6] = white * 0.115926;
  return std::clamp(pink * 0.11, -1.0, 1.0);
}

// Karplus-Strong: each pass round the string averages neighbouring samples, so the high partials die first, as on a
// real string. The pitch is the one at the pluck; later pitch curves do not retune it.
double Oscillator::pluck(double frequency, double sampleRate) {
  if (string_.empty()) {
    const double period = frequency > 0.0 ? sampleRate / frequency : 2.0;
    string_.resize(static_cast<size_t>(std::max(2.0, std::round(period))));
    for (double& s : string_) s = noise_.bipolar();
  }
  const size_t next = (stringAt_ + 1) % string_.size();
  const double out = string_[stringAt_];
  string_[stringAt_] = 0.5 * (string_[stringAt_] + string_[next]) * 0.998;
  stringAt_ = next;
  return out;
}

double SmoothRandom::next(double rate, double sampleRate) {
  position_ += rate / sampleRate;
  while (position_ >= 1.0) {
    position_ -= 1.0;
    from_ = to_;
    to_ = noise_.bipolar();
  }
  const double s = 0.5 - 0.5 * std::cos(std::numbers::pi * position_);
  return from_ + (to_ - from_) * s;
}

}  // namespace ink::tools
