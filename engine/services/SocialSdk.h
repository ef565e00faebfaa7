#pragma once
// The social network's SDK stand-in: it only records app activations.
#include <functional>

namespace nf {

class SocialSdk {
 public:
  bool IsInitialized() const { return initialized_; }
  // The stand-in has nothing to wait for: `done` runs at once, on the calling thread.
  void Initialize(const std::function<void()>& done) {
    initialized_ = true;
    done();
  }
  void ActivateApp() { ++activations_; }

  int activations() const { return activations_; }

 private:
  bool initialized_ = false;
  int activations_ = 0;
};

}  // namespace nf
