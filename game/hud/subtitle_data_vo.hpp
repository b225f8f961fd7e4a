#pragma once
// One subtitle waiting for, or on, the subtitles overlay: its text and how long it stays from the start of its fade-in.
#include <memory>
#include <string>

#include "framework/core/qel_abstract_disposable.hpp"

class SubtitleDataVO : public QEL::Core::QELAbstractDisposable {
 public:
  // May hold line breaks.
  std::string Subtitles;
  float Duration = 0.0f;
  // The fade-out starts half a second before the end of Duration rather than at its end.
  bool IsTrimmed = false;

  static std::shared_ptr<SubtitleDataVO> Create(std::string subtitles, float duration, bool isTrimmed) {
    auto vo = std::make_shared<SubtitleDataVO>();
    vo->Subtitles = std::move(subtitles);
    vo->Duration = duration;
    vo->IsTrimmed = isTrimmed;
    return vo;
  }
};
