#pragma once
// What the audio-log panel shows while a tape plays: the speaker, the transcript, and where the tape recorder stands
// (the panel hides while the player is out of its range).
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "framework/core/qel_abstract_disposable.hpp"

class AudioLogDataVO : public QEL::Core::QELAbstractDisposable {
 public:
  std::string Name;
  std::string Log;
  glm::vec3 LogWorldPosition{0.0f};

  static std::shared_ptr<AudioLogDataVO> Create(std::string name, std::string log, const glm::vec3& logWorldPosition) {
    auto vo = std::make_shared<AudioLogDataVO>();
    vo->Name = std::move(name);
    vo->Log = std::move(log);
    vo->LogWorldPosition = logWorldPosition;
    return vo;
  }
};
