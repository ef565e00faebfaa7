#pragma once
// The coin counter of the heads-up display. It follows every change of the balance, and can
// count up from the old balance to a new one while crediting the difference.
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/timing/Behaviour.h"

namespace nf {
class Label;
class Sprite;
}  // namespace nf

class CoinManager : public nf::Behaviour {
 public:
  nf::Handle<nf::Label> CoinText;
  nf::Handle<nf::Sprite> CoinIcon;

  // Receives the new balance but shows the saved one, which is the same by the time it runs.
  void ChangeCoin(int32_t value);
  void ShowCoin(bool show);
  // Credits `value` at once and counts the label up to the new balance over a second.
  void UpdateCoin(int32_t value);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  nf::Routine IncreaseAnimation(int32_t start, int32_t total, float duration);
  void Show(int32_t balance);
};
