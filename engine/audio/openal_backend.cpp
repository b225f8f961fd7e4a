/*
 * Plays the mixed voices through a fixed set of OpenAL sources, one per real slot. render() uses a
 * voice's slot to pick the source and its id to tell whether that source already plays it: a new
 * id goes to startSlot(), a known one to updateSlot(), and slots no voice claimed are stopped. The
 * engine's clock leads: updateSlot() compares the device's play position with the voice's and
 * calls seekSlot() when they drift apart. Impl owns the device, context, sources and buffers, and
 * releases them in its destructor, also after a failed open().
 */
#include "engine/audio/openal_backend.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <cmath>
#include <cstdlib>

#include <glm/geometric.hpp>

#include "engine/audio/al_buffer_cache.hpp"
#include "engine/audio/al_stream.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/sound_library_messages.hpp"
#include "engine/log/log.hpp"

namespace ink {
namespace {
// Drift between the engine clock and the device beyond this many seconds moves the source back onto the clock.
constexpr double kResyncSeconds = 0.05;

// One OpenAL source that open() creates and successive voices reuse. voiceId 0 marks it free, as
// voice ids start at 1.
struct Slot {
  ALuint source = 0;
  uint32_t voiceId = 0;
  bool paused = false;
  bool streaming = false;
  bool dead = false;  // its clip could not be read: stays silent until the slot gets another voice
  std::unique_ptr<audio::AlStream> stream;  // made on the slot's first streamed clip, then reused
};
}  // namespace

struct OpenAlBackend::Impl {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
  bool canDetectLoss = false;
  std::array<Slot, AudioSystem::kMaxRealVoices> slots{};
  std::array<bool, AudioSystem::kMaxRealVoices> seen{};
  audio::AlBufferCache buffers;
  int resyncs = 0;

  // The order matters. Sources let go of their buffers before streams and cached buffers are
  // deleted, because OpenAL refuses to delete a buffer in use; all of that needs the context,
  // which goes before its device. After a partial open(), slots without a source are skipped.
  ~Impl() {
    if (context) {
      for (Slot& s : slots)
        if (s.source) {
          alSourceStop(s.source);
          alSourcei(s.source, AL_BUFFER, 0);
          s.stream.reset();
          alDeleteSources(1, &s.source);
        }
      buffers.clear();
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  bool open(const OpenAlOptions& options);
  void startSlot(Slot& slot, const VoiceMix& v);
  void updateSlot(Slot& slot, const VoiceMix& v);
  void seekSlot(Slot& slot, const VoiceMix& v);
  double playFrame(const Slot& slot) const;
  void setParams(Slot& slot, const VoiceMix& v);
  void stopSlot(Slot& slot);
};

bool OpenAlBackend::Impl::open(const OpenAlOptions& options) {
  if (options.forceNullDriver) setenv("ALSOFT_DRIVERS", "null", 1);
  sound_library_messages::holdBack();
  // The zero fill also ends the attribute list: loopback uses 8 of the 16 entries, a real device
  // 2, and the next 0 is the terminator.
  std::array<ALCint, 16> attrs{};
  int n = 0;
  if (options.loopback) {
    auto openLoopback =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!openLoopback || !renderSamples) return false;
    device = openLoopback(nullptr);
    if (!device) return false;
    for (ALCint a : {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY,
                     options.loopbackFrequency})
      attrs[n++] = a;
  } else {
    device = alcOpenDevice(nullptr);
    if (!device) return false;
  }
  attrs[n++] = ALC_HRTF_SOFT;
  attrs[n++] = ALC_FALSE;
  context = alcCreateContext(device, attrs.data());
  if (!context || !alcMakeContextCurrent(context)) return false;
  if (!alIsExtensionPresent("AL_EXT_FLOAT32")) return false;
  canDetectLoss = alcIsExtensionPresent(device, "ALC_EXT_disconnect");
  // Gains arrive with distance rolloff already applied, so OpenAL must not attenuate a second
  // time.
  alDistanceModel(AL_NONE);
  alDopplerFactor(0.0f);
  alListenerf(AL_GAIN, 1.0f);
  for (Slot& s : slots) {
    alGenSources(1, &s.source);
    if (alGetError() != AL_NO_ERROR) return false;
    // Positions are relative to the listener, so the OpenAL listener itself never has to move.
    alSourcei(s.source, AL_SOURCE_RELATIVE, AL_TRUE);
  }
  return true;
}

void OpenAlBackend::Impl::setParams(Slot& slot, const VoiceMix& v) {
  const ALuint s = slot.source;
  alSourcef(s, AL_GAIN, v.gain);
  // OpenAL accepts only pitches above zero. Voices with pitch 0 or less are paused by startSlot()
  // and updateSlot() instead.
  alSourcef(s, AL_PITCH, std::max(v.pitch, 0.01f));
  // A stream loops by rewinding its decoder; AL's own looping would replay the queue.
  alSourcei(s, AL_LOOPING, v.loop && !slot.streaming ? AL_TRUE : AL_FALSE);
  // Engine axes are left-handed with Z forward; OpenAL looks down -Z. The 2D part of a blend pulls towards the front.
  glm::vec3 p{0};
  // With direction (1, 0, 0) and blend 0.5, the mix is (0.5, 0, 0.5), which normalises to about
  // (0.71, 0, 0.71). A source straight behind at 0.5 cancels out to zero length and falls back to
  // its own direction. Blend 0 leaves the position at the listener.
  if (v.spatialBlend > 0) {
    const glm::vec3 front{0, 0, 1};
    const glm::vec3 mixed = front + (v.direction - front) * v.spatialBlend;
    const float len = glm::length(mixed);
    p = len > 1e-4f ? mixed / len : v.direction;
  }
  alSource3f(s, AL_POSITION, p.x, p.y, -p.z);
}

void OpenAlBackend::Impl::startSlot(Slot& slot, const VoiceMix& v) {
  // A buffer can be changed only on a source that is not playing, and clearing it lets the same
  // source switch between a static buffer and a stream's queue.
  alSourceStop(slot.source);
  alSourcei(slot.source, AL_BUFFER, 0);
  slot.voiceId = v.id;
  slot.streaming = v.clip->loadType() == AudioLoadType::Streaming;
  slot.dead = false;
  if (slot.streaming) {
    if (!slot.stream) slot.stream = std::make_unique<audio::AlStream>();
    if (!slot.stream->start(slot.source, *v.clip, v.position, v.loop)) {
      // voiceId is already set, so later frames reach updateSlot(), which returns at once, and the
      // failed clip is not opened again each frame.
      slot.dead = true;
      return;
    }
    setParams(slot, v);
  } else {
    alSourcei(slot.source, AL_BUFFER, static_cast<ALint>(buffers.bufferFor(*v.clip)));
    setParams(slot, v);
    // The offset applies to the attached buffer, so it is set after AL_BUFFER and before playing.
    alSourcei(slot.source, AL_SAMPLE_OFFSET, static_cast<ALint>(v.position));
  }
  slot.paused = v.paused || v.pitch <= 0;
  if (slot.paused) alSourcePause(slot.source);
  else alSourcePlay(slot.source);
}

void OpenAlBackend::Impl::updateSlot(Slot& slot, const VoiceMix& v) {
  if (slot.dead) return;
  setParams(slot, v);
  if (slot.streaming) slot.stream->pump(slot.source, v.loop);
  // In frames of the clip: 0.05 s at 48000 Hz allows 2400.
  const double tolerance = kResyncSeconds * v.clip->frequency();
  const bool paused = v.paused || v.pitch <= 0;
  if (paused != slot.paused) {
    slot.paused = paused;
    if (paused) alSourcePause(slot.source);
    else alSourcePlay(slot.source);
  }
  if (paused) return;
  ALint state = 0;
  alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
  const double length = v.clip->samples();
  if (state == AL_STOPPED) {
    // The device ran out ahead of the clock (or a stream underran): pick up where the clock is, unless the clock is
    // about to end the voice too.
    if (v.loop || length - v.position > tolerance) seekSlot(slot, v);
    return;
  }
  double drift = std::abs(v.position - playFrame(slot));
  // Around the loop point the two positions can sit at opposite ends. In a 96000-frame loop with
  // the clock at 100 and the device at 95900, the plain difference is 95800 but the real drift is
  // 200, so no seek follows.
  if (v.loop) drift = std::min(drift, length - drift);
  if (drift > tolerance) seekSlot(slot, v);
}

double OpenAlBackend::Impl::playFrame(const Slot& slot) const {
  // For a queue of buffers, AL_SAMPLE_OFFSET counts from the start of the queue and not of the
  // clip, so the stream has to work out the frame.
  if (slot.streaming) return slot.stream->playFrame(slot.source);
  ALint offset = 0;
  alGetSourcei(slot.source, AL_SAMPLE_OFFSET, &offset);
  return offset;
}

void OpenAlBackend::Impl::seekSlot(Slot& slot, const VoiceMix& v) {
  ++resyncs;
  if (slot.streaming) {
    slot.stream->start(slot.source, *v.clip, v.position, v.loop);
  } else {
    alSourcei(slot.source, AL_SAMPLE_OFFSET, static_cast<ALint>(v.position));
  }
  ALint state = 0;
  alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
  // Playing a source that already plays would restart it from the beginning and undo the seek.
  if (state != AL_PLAYING) alSourcePlay(slot.source);
}

void OpenAlBackend::Impl::stopSlot(Slot& slot) {
  if (slot.streaming) slot.stream->stop(slot.source);
  alSourceStop(slot.source);
  alSourcei(slot.source, AL_BUFFER, 0);
  // The AlStream object itself stays for the slot's next streamed clip; voiceId 0 keeps render()
  // from stopping the slot again.
  slot.streaming = false;
  slot.dead = false;
  slot.voiceId = 0;
  slot.paused = false;
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::create(const OpenAlOptions& options) {
  auto impl = std::make_unique<Impl>();
  // On failure impl is destroyed on return, which releases whatever open() had acquired.
  if (!impl->open(options)) {
    const std::string cause = sound_library_messages::lastAlsaMessage();
    log::warning("Audio: no sound device could be opened" + (cause.empty() ? std::string() : " (" + cause + ")") +
                 "; the game goes on without sound");
    return nullptr;
  }
  return std::make_unique<OpenAlBackend>(std::move(impl));
}

OpenAlBackend::OpenAlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
OpenAlBackend::~OpenAlBackend() = default;

void OpenAlBackend::render(std::span<const VoiceMix> voices) {
  Impl& m = *impl_;
  m.seen.fill(false);
  for (const VoiceMix& v : voices) {
    // Skipped voices are not marked as seen, so a slot whose voice turned virtual is stopped
    // below.
    if (v.slot < 0 || v.slot >= static_cast<int>(m.slots.size()) || !v.clip) continue;
    Slot& slot = m.slots[v.slot];
    m.seen[v.slot] = true;
    if (slot.voiceId != v.id) m.startSlot(slot, v);
    else m.updateSlot(slot, v);
  }
  for (std::size_t i = 0; i < m.slots.size(); ++i)
    if (!m.seen[i] && m.slots[i].voiceId != 0) m.stopSlot(m.slots[i]);
  m.buffers.collect();
}

bool OpenAlBackend::deviceLost() const {
  if (!impl_->canDetectLoss) return false;
  // Starting at 1 means that a query which writes nothing counts as still connected.
  ALCint connected = 1;
  alcGetIntegerv(impl_->device, ALC_CONNECTED, 1, &connected);
  return connected == 0;
}

bool OpenAlBackend::renderLoopback(std::span<float> out) {
  if (!impl_->renderSamples) return false;
  // The count is in stereo frames: 960 floats make 480.
  impl_->renderSamples(impl_->device, out.data(), static_cast<ALCsizei>(out.size() / 2));
  return true;
}

int OpenAlBackend::resyncCount() const { return impl_->resyncs; }

}  // namespace ink
