#pragma once
// What the chapter title card shows: the chapter line, the title line and whether it brings its own black backdrop.
#include <memory>
#include <string>

#include "framework/core/qel_abstract_disposable.hpp"

class ChapterTitleDataVO : public QEL::Core::QELAbstractDisposable {
 public:
  std::string Chapter;
  std::string Title;
  bool ShowBlocker = false;

  static std::shared_ptr<ChapterTitleDataVO> Create(std::string chapter, std::string title, bool showBlocker) {
    auto vo = std::make_shared<ChapterTitleDataVO>();
    vo->Chapter = std::move(chapter);
    vo->Title = std::move(title);
    vo->ShowBlocker = showBlocker;
    return vo;
  }
};
