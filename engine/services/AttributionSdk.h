#pragma once
// The install-attribution SDK's stand-in: it counts connections. The API key it is given is a
// secret: it is kept only to tell whether one was given, and never shown.
#include <string>

namespace nf {

class AttributionSdk {
 public:
  AttributionSdk& GetInstance(const std::string& apiKey) {
    hasApiKey_ = !apiKey.empty();
    return *this;
  }
  // Counts only once an instance was got for a key.
  void Connect() {
    if (hasApiKey_) ++connections_;
  }

  int connections() const { return connections_; }

 private:
  bool hasApiKey_ = false;
  int connections_ = 0;
};

}  // namespace nf
