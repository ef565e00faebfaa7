#pragma once
// What the economy report records of a game played by the autopilot: once a game minute the
// coins, the level, every carried, barn, factory and store count, the hired workers and what
// happened in that minute (bowls sold and the coins they laid on the counters, thefts, ads sat
// through); and the game time at which each level was reached. It only reads the game.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"

class TheStore;

namespace nf {

class Timeline {
 public:
  explicit Timeline(Scene& scene);

  // After each frame of play, with the frames played so far and the ads seen so far.
  void Observe(long frame, int adViews);

  const std::vector<std::string>& columns() const { return columns_; }
  const std::vector<std::vector<int64_t>>& rows() const { return rows_; }
  // The game seconds at which each level from 1 was reached.
  const std::vector<double>& levelTimes() const { return levelTimes_; }

  // DIR/timeline.csv and DIR/levels.csv; false when either cannot be written.
  bool Write(const std::string& dir) const;

 private:
  std::vector<int64_t> Sample(long frame, int adViews);

  Scene& scene_;
  std::vector<std::string> columns_;
  std::vector<std::vector<int64_t>> rows_;
  std::vector<double> levelTimes_;
  std::vector<Handle<TheStore>> stalls_;
  std::vector<int32_t> lastTakings_;
  std::vector<bool> wasStolen_;
  int64_t sales_ = 0, salesCoins_ = 0, thefts_ = 0;
  int lastAds_ = 0;
};

}  // namespace nf
