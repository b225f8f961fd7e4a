#pragma once
// Distance roll-off of 3D sound, as common engines define it.
namespace ink {

enum class AudioRolloffMode { Logarithmic, Linear };

namespace audio {

// Gain at `distance`: logarithmic is minDistance / distance past the minimum and holds its value beyond the
// maximum; linear falls from 1 at the minimum to 0 at the maximum.
float rolloffGain(AudioRolloffMode mode, float distance, float minDistance, float maxDistance);
// The 2D/3D mix: 0 ignores distance, 1 applies it fully.
inline float spatialGain(float rolloff, float spatialBlend) { return 1.0f + (rolloff - 1.0f) * spatialBlend; }

}  // namespace audio
}  // namespace ink
