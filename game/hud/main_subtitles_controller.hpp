#pragma once
// The subtitles overlay of layer "SUBTITLES": shows queued subtitles one at a time, each fading in over half a
// second and out again at the end of its duration (half a second earlier when trimmed). A subtitle waiting behind
// the shown one takes over once the shown one's duration has been counted out, or as soon as it has faded away.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/base_ui_controller.hpp"
#include "game/hud/subtitle_data_vo.hpp"

class MainSubtitlesController : public QEL::UI::BaseUIController {
 public:
  static constexpr float FADE_SECONDS = 0.5f;

  ink::Ref<ink::ui::Text> m_SubtitleText;

  void Init() override;
  // A template without its label is an error at once rather than at its first subtitle.
  void InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) override;
  void update() override;
  // Queues a subtitle behind those already waiting.
  void ShowSubtitles(const std::string& subtitles, float duration, bool isTrimmed);
  void KillSubtitleSequence();
  void OnDisposed() override;

  std::size_t QueueLength() const { return m_SubtitleQueue.size(); }

  template <class F>
  static void reflect(F& f) {
    f.field("m_SubtitleText", &MainSubtitlesController::m_SubtitleText);
  }

 private:
  void ShowNext();
  void HandleSubtitleSequenceOnComplete();

  std::vector<std::shared_ptr<SubtitleDataVO>> m_SubtitleQueue;
  ink::Sequence m_SubtitleSequence;
  float m_SubtitleTimer = 0.0f;
  float m_SubtitleDuration = 0.0f;
};
