/*
 * Links a component to its owning object, through which it reaches the transform and scene, and
 * supplies readable type names for logs. The accessors need owner_ to be set.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace nf {

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroying_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // The flag is already changed, so whatever this call runs sees the new state.
  owner_->Deliver(*this);
}

std::string Component::TypeName() const { return ReadableTypeName(typeid(*this)); }

std::string ReadableTypeName(std::type_index type) {
  int status = 0;
  const char* mangled = type.name();
  // The demangler allocates its result with malloc, hence std::free.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // Logs name the class as written in the game, without its namespace.
  const auto pos = name.rfind("::");
  // "nf::Transform" becomes "Transform".
  return pos == std::string::npos ? name : name.substr(pos + 2);
}

}  // namespace nf
