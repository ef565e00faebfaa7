#pragma once
// A reference to a scene object or component that may be destroyed: it reads as empty
// afterwards instead of dangling.
#include <memory>

namespace nf {

// Held by every object and component; expires when it is destroyed.
using LifeToken = std::shared_ptr<const char>;

template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* p) : ptr_(p), life_(p ? p->Life() : nullptr) {}
  template <typename U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& o)
      : ptr_(o.Get()), life_(o.Get() ? o.Get()->Life() : nullptr) {}

  T* Get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const char> life_;
};

}  // namespace nf
