/*
 * Hands out increasing instance ids and manages the control block that tells weak handles when
 * their object is gone.
 */
#include "engine/core/object.hpp"

namespace ink {

namespace {
uint64_t nextInstanceId = 1;
}

Object::Object() : id_(nextInstanceId++) {}

Object::~Object() {
  // Remaining handles see the cleared pointer and keep the block alive; the last one to let go
  // deletes it.
  if (lifeline_) {
    lifeline_->object = nullptr;
    if (--lifeline_->refs == 0) delete lifeline_;
  }
}

Lifeline* Object::lifeline() {
  if (!lifeline_) lifeline_ = new Lifeline{this, 1};  // the object's own reference, dropped in the destructor
  return lifeline_;
}

void throwMissingReference(const char* typeName) {
  throw MissingReferenceError(std::string("The object of type '") + typeName +
                              "' has been destroyed but you are still trying to access it.");
}

}  // namespace ink
