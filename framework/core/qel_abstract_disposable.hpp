#pragma once
// Base of the framework's plain objects (services, records, progress): one Dispose/OnDisposed pair.
namespace QEL::Core {

class QELAbstractDisposable {
 public:
  virtual ~QELAbstractDisposable() = default;
  bool IsDisposed = false;

  // Runs OnDisposed once. A disposed object stays readable; the game hub is used again after a reset.
  virtual void Dispose() {
    if (IsDisposed) return;
    OnDisposed();
    IsDisposed = true;
  }
  virtual void OnDisposed() {}
};

}  // namespace QEL::Core
