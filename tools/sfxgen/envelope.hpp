#pragma once
// Pure curve evaluation, kept apart from rendering so exact timing can be checked directly.
#include <vector>

#include "tools/sfxgen/synth_types.hpp"

namespace ink::tools {

// Amplitude at `t` seconds for a gate held `gate` seconds; 0 before 0 and from gate + release on.
double envelopeAt(const Envelope& env, double t, double gate);
// Semitone offset at `t`: linear between points, held before the first and after the last; 0 with no points.
double pitchAt(const std::vector<PitchPoint>& points, double t);
// Equal-power gains for a pan position in [-1, 1].
void panGains(double pan, double& left, double& right);

}  // namespace ink::tools
