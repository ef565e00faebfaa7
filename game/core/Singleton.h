#pragma once
// A component the game has exactly one of, reached through T::Instance(). The first read finds
// the active one in the scene and runs its Init() once; a second one logs that it is duplicated
// and keeps running uninitialised. `Base` lets a singleton also be one of a family the lower
// layers know by its base (an area's walker).
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/timing/Behaviour.h"

template <typename T, typename Base = nf::Behaviour>
class Singleton : public Base {
 public:
  static T* Instance() {
    if (!instance_) {
      T* found = nf::FindObjectOfType<T>();
      if (!found) {
        nf::Log::Write(Name() + " is nothing");
        return nullptr;
      }
      instance_ = found;
    }
    T* inst = instance_.Get();
    if (!inst->initialised_) {
      // Marked first, so an Init() that reads Instance() does not start it again.
      inst->initialised_ = true;
      static_cast<Singleton*>(inst)->Init();  // through the base: subclasses keep Init protected
    }
    return inst;
  }
  // Without the " is nothing" line: for code that may legitimately run without one.
  static T* InstanceIfAny() { return instance_ ? instance_.Get() : nullptr; }

 protected:
  virtual void Init() {}

  void Awake() override {
    Base::Awake();
    if (Instance() != static_cast<T*>(this)) nf::Log::Write(Name() + " is duplicated");
  }

 private:
  static std::string Name() { return nf::ReadableTypeName(typeid(T)); }
  inline static nf::Handle<T> instance_;
  bool initialised_ = false;
};
