#pragma once
// What the objective panel shows: a heading, the objective in capitals, an optional "TIP: " line, how long the panel
// stays once in, and whether it stays until killed (the objective pinned on pause).
#include <memory>
#include <string>

#include "framework/core/qel_abstract_disposable.hpp"

class ObjectiveDataVO : public QEL::Core::QELAbstractDisposable {
 public:
  std::string Header;
  std::string Objective;
  std::string Tip;
  // Seconds the panel rests after sliding in, before it leaves.
  float Delay = 0.0f;
  bool IsCurrentObjective = false;

  static std::shared_ptr<ObjectiveDataVO> Create(std::string header, std::string objective, std::string tip,
                                                 float delay, bool isCurrentObjective) {
    auto vo = std::make_shared<ObjectiveDataVO>();
    vo->Header = std::move(header);
    vo->Objective = std::move(objective);
    vo->Tip = std::move(tip);
    vo->Delay = delay;
    vo->IsCurrentObjective = isCurrentObjective;
    return vo;
  }
};
