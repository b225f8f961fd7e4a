#pragma once
// A voiced line as the chapter scripts request it: the clip (by resource path or in hand), its subtitle, and the
// pitch, priority and volume its voice plays with. The hub fills in the subtitle's duration when the clip starts.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "framework/core/qel_abstract_disposable.hpp"
#include "game/hud/subtitle_data_vo.hpp"

class DialogueDataVO : public QEL::Core::QELAbstractDisposable {
 public:
  static constexpr float DEFAULT_PITCH = 1.0f;
  static constexpr int DEFAULT_PRIORITY = 128;
  static constexpr float DEFAULT_VOLUME = 1.0f;

  // Resource path of the clip, used when DialogueClip is not set.
  std::string Dialogue;
  ink::AssetPtr<ink::AudioClip> DialogueClip;
  std::shared_ptr<SubtitleDataVO> Subtitles;
  float Pitch = DEFAULT_PITCH;
  int Priority = DEFAULT_PRIORITY;
  float Volume = DEFAULT_VOLUME;

  static std::shared_ptr<DialogueDataVO> Create(std::string dialogue, std::string subtitles, bool isTrimmed,
                                                float _pitch = DEFAULT_PITCH, int _priority = DEFAULT_PRIORITY,
                                                float _volume = DEFAULT_VOLUME) {
    auto vo = Make(std::move(subtitles), isTrimmed, _pitch, _priority, _volume);
    vo->Dialogue = std::move(dialogue);
    return vo;
  }
  static std::shared_ptr<DialogueDataVO> Create(ink::AssetPtr<ink::AudioClip> dialogueClip, std::string subtitles,
                                                bool isTrimmed, float _pitch = DEFAULT_PITCH,
                                                int _priority = DEFAULT_PRIORITY, float _volume = DEFAULT_VOLUME) {
    auto vo = Make(std::move(subtitles), isTrimmed, _pitch, _priority, _volume);
    vo->DialogueClip = std::move(dialogueClip);
    return vo;
  }

  void OnDisposed() override {
    if (Subtitles) Subtitles->Dispose();
    Subtitles = nullptr;
    QELAbstractDisposable::OnDisposed();
  }

 private:
  static std::shared_ptr<DialogueDataVO> Make(std::string subtitles, bool isTrimmed, float pitch, int priority,
                                              float volume) {
    auto vo = std::make_shared<DialogueDataVO>();
    vo->Subtitles = SubtitleDataVO::Create(std::move(subtitles), 0.0f, isTrimmed);
    vo->Pitch = pitch;
    vo->Priority = priority;
    vo->Volume = volume;
    return vo;
  }
};
