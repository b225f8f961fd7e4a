/*
 * Turns a filter kind, cutoff and Q into normalised coefficients and runs samples through them one
 * at a time. Each output depends on the two samples before it, so an object serves one channel,
 * fed in order.
 */
#include "tools/toolkit/biquad.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ink::tools {

Biquad::Biquad(FilterKind kind, double sampleRate, double cutoff, double q) : kind_(kind), rate_(sampleRate), q_(q) {
  setCutoff(cutoff);
}

void Biquad::setCutoff(double cutoff) {
  // Stays below half the sample rate, where sin(w) falls to zero and alpha with it; at 44100 Hz
  // the ceiling is 21609 Hz.
  const double f = std::clamp(cutoff, 10.0, rate_ * 0.49);
  const double w = 2.0 * std::numbers::pi * f / rate_;
  const double alpha = std::sin(w) / (2.0 * std::max(q_, 0.05));
  const double c = std::cos(w);
  double b0, b1, b2;
  switch (kind_) {
    case FilterKind::LowPass: b0 = (1 - c) / 2; b1 = 1 - c; b2 = (1 - c) / 2; break;
    case FilterKind::HighPass: b0 = (1 + c) / 2; b1 = -(1 + c); b2 = (1 + c) / 2; break;
    default: b0 = alpha; b1 = 0; b2 = -alpha; break;
  }
  const double a0 = 1 + alpha;
  b0_ = b0 / a0; b1_ = b1 / a0; b2_ = b2 / a0;
  a1_ = -2 * c / a0; a2_ = (1 - alpha) / a0;
}

double Biquad::process(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_; x1_ = x;
  y2_ = y1_; y1_ = y;
  return y;
}

}  // namespace ink::tools
