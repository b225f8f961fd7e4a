// AudioManager::Combine: spoken pieces joined end to end into one clip.
#include "game/audio/audio_manager.hpp"

ink::AssetPtr<ink::AudioClip> AudioManager::Combine(const std::vector<ink::AssetPtr<ink::AudioClip>>& clips) {
  int frames = 0;
  int frequency = 48000;
  for (const auto& clip : clips)
    if (clip) {
      frames += clip->samples();
      frequency = clip->frequency();
    }
  if (frames <= 0) return nullptr;
  std::vector<float> buffer;
  buffer.reserve(static_cast<std::size_t>(frames));
  for (const auto& clip : clips) {
    if (!clip) continue;
    // Clips of several channels are mixed down, so each contributes exactly its frames to the mono result.
    const std::vector<float>& pcm = clip->pcm();
    const int channels = clip->channels();
    for (int f = 0; f < clip->samples(); ++f) {
      float sum = 0;
      for (int c = 0; c < channels; ++c) sum += pcm[static_cast<std::size_t>(f) * channels + c];
      buffer.push_back(sum / static_cast<float>(channels));
    }
  }
  ink::AssetPtr<ink::AudioClip> combined = ink::AudioClip::create("Combine", frames, 1, frequency);
  if (combined) combined->setData(buffer, 0);
  return combined;
}
