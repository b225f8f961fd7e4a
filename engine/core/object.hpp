#pragma once
// Base of everything that lives in the world, and the weak handle that goes null when it is destroyed.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace ink {

class Object;

// Shared, non-atomic control block: all handles of one object point at it; the object clears `object` when it dies.
struct Lifeline {
  Object* object = nullptr;
  uint32_t refs = 0;
};

// Raised when code calls into a handle whose object has been destroyed.
class MissingReferenceError : public std::logic_error {
 public:
  explicit MissingReferenceError(const std::string& what) : std::logic_error(what) {}
};

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  const std::string& name() const { return name_; }
  virtual void setName(std::string name) { name_ = std::move(name); }
  uint64_t instanceId() const { return id_; }

  // The object's control block, created on first use.
  Lifeline* lifeline();

 private:
  std::string name_;
  uint64_t id_;
  Lifeline* lifeline_ = nullptr;  // co-owned with the handles through `refs`
};

[[noreturn]] void throwMissingReference(const char* typeName);

// Weak handle to an Object. Compares equal to nullptr once the object is destroyed; dereferencing it then throws
// MissingReferenceError instead of touching freed memory. Copying never allocates.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : line_(object ? static_cast<Object*>(object)->lifeline() : nullptr) { retain(); }
  Ref(T& object) : Ref(&object) {}
  Ref(const Ref& other) : line_(other.line_) { retain(); }
  Ref(Ref&& other) noexcept : line_(std::exchange(other.line_, nullptr)) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {}
  ~Ref() { release(); }

  Ref& operator=(const Ref& other) {
    if (line_ != other.line_) {
      release();
      line_ = other.line_;
      retain();
    }
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept {
    if (this != &other) {
      release();
      line_ = std::exchange(other.line_, nullptr);
    }
    return *this;
  }

  // The object, or nullptr when unset or destroyed.
  T* get() const noexcept { return line_ && line_->object ? static_cast<T*>(line_->object) : nullptr; }
  T* operator->() const { return checked(); }
  T& operator*() const { return *checked(); }
  explicit operator bool() const noexcept { return get() != nullptr; }
  void reset() { release(); line_ = nullptr; }

  friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) noexcept { return a.get() == b; }

 private:
  T* checked() const {
    T* p = get();
    if (!p) throwMissingReference(typeid(T).name());
    return p;
  }
  void retain() {
    if (line_) ++line_->refs;
  }
  void release() {
    if (line_ && --line_->refs == 0 && !line_->object) delete line_;
  }
  Lifeline* line_ = nullptr;
};

// Checked downcast of a handle: null when the object is not a T.
template <class T, class U>
Ref<T> refCast(const Ref<U>& ref) {
  return Ref<T>(dynamic_cast<T*>(ref.get()));
}

}  // namespace ink
