#pragma once
// Second-order filters (RBJ cookbook): low-pass, high-pass, band-pass, with a cutoff that may move while running.
#include <string_view>

namespace ink::tools {

enum class FilterKind { LowPass, HighPass, BandPass };

class Biquad {
 public:
  Biquad(FilterKind kind, double sampleRate, double cutoff, double q);
  // Recomputes coefficients; state is kept so a sweep does not click.
  void setCutoff(double cutoff);
  double process(double x);

 private:
  FilterKind kind_;
  double rate_, q_;
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace ink::tools
