#pragma once
// The game-analytics SDK's stand-in: it takes its identifiers from its own settings, so the
// game only starts it.
namespace nf {

class GameAnalyticsSdk {
 public:
  void Initialize() { initialized_ = true; }
  bool IsInitialized() const { return initialized_; }

 private:
  bool initialized_ = false;
};

}  // namespace nf
