#pragma once
// What the loader screen loads, and whether it shows the controls picture while it does.
#include <string>

#include "framework/core/qel_abstract_disposable.hpp"

class GenericLoaderDataVO : public QEL::Core::QELAbstractDisposable {
 public:
  GenericLoaderDataVO(std::string sceneName, bool hasControlTutorial)
      : SceneName(std::move(sceneName)), HasControlTutorial(hasControlTutorial) {}
  std::string SceneName;
  bool HasControlTutorial;
};
