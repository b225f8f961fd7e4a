#pragma once
// What the system hands a backend each frame: every voice that sounds, with its gain and place already worked out.
#include <cstdint>
#include <span>
#include <string_view>

#include <glm/vec3.hpp>

namespace ink {

class AudioClip;
class AudioSource;

struct VoiceMix {
  uint32_t id = 0;               // stable while the voice plays on
  const AudioSource* source = nullptr;
  const AudioClip* clip = nullptr;  // kept alive by the voice for the frame
  double position = 0;           // sample frames on the shared clock
  float gain = 0;                // volume × scale × roll-off × global volume; 0 when muted or no listener
  float pitch = 1;
  float spatialBlend = 0;
  glm::vec3 direction{0, 0, 1};  // unit vector from the listener, in its space (engine axes)
  int priority = 128;
  int slot = -1;                 // real voice index, or -1 when virtual (not rendered, clock still runs)
  bool loop = false;
  bool oneShot = false;
  bool paused = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual std::string_view name() const = 0;
  // Called once per audio frame with the sounding voices; voices of earlier frames absent now have stopped.
  virtual void render(std::span<const VoiceMix> voices) = 0;
  // True once the output device went away; the system then carries on with the null backend.
  virtual bool deviceLost() const { return false; }
};

}  // namespace ink
