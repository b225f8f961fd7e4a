#pragma once
// OpenAL buffers of clips, uploaded on first play and again after a clip's data changes; freed once their clip is
// gone and no source holds them. Needs the backend's context current.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ink {
class AudioClip;
}

namespace ink::audio {

class AlBufferCache {
 public:
  AlBufferCache() { retired_.reserve(64); }
  AlBufferCache(const AlBufferCache&) = delete;
  AlBufferCache& operator=(const AlBufferCache&) = delete;

  unsigned bufferFor(const AudioClip& clip);
  // Frees what is no longer needed; cheap enough to call every frame.
  void collect();
  void clear();

 private:
  struct Entry {
    unsigned buffer = 0;
    uint32_t version = 0;
    std::weak_ptr<const AudioClip> clip;
  };
  void retire(unsigned buffer);

  std::unordered_map<const AudioClip*, Entry> entries_;
  std::vector<unsigned> retired_;
  int sinceSweep_ = 0;
};

}  // namespace ink::audio
