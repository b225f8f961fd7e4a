#pragma once
// What the end credits need to know: whether they close Chapter Two, which shows the items only it has.
#include "framework/core/qel_abstract_disposable.hpp"

class CreditsDataVO : public QEL::Core::QELAbstractDisposable {
 public:
  explicit CreditsDataVO(bool isChapterTwo) : IsChapterTwo(isChapterTwo) {}
  bool IsChapterTwo = false;
};
