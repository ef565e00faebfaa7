/*
 * Turns a running game into two tables: one row a game minute and one time per level reached. The
 * column list is fixed when the object is built, and each later row is filled in that same order.
 * Observe must run after every frame, because sales and thefts are found by comparing each stall
 * with its state at the previous call. The tallies gather between rows and start again from zero
 * once a row has taken them.
 */
#include "app/autopilot/Timeline.h"

#include <fstream>

#include "game/core/Goods.h"
#include "game/core/UserData.h"
#include "game/store/TheStore.h"

namespace nf {
namespace {

constexpr long kFramesPerMinute = 60 * 60;

// The saved counters a timeline row holds, in the goods table's order: each column is named
// after its saved key without the "KEY_".
std::vector<SavedValue<int32_t>*> Counters() {
  // Both the header and each row walk this list, so a null counter is skipped in both and the
  // columns stay aligned.
  std::vector<SavedValue<int32_t>*> out;
  for (const Good& good : Goods::All()) {
    for (SavedValue<int32_t>* c : {good.carried, good.carriedStaff, good.barn, good.store})
      if (c) out.push_back(c);
    if (good.factory) {
      if (good.factory->hopper) out.push_back(good.factory->hopper);
      if (good.factory->pile) out.push_back(good.factory->pile);
    }
  }
  return out;
}

std::string ColumnOf(const SavedValue<int32_t>& counter) {
  const std::string key = counter.Key();
  return key.starts_with("KEY_") ? key.substr(4) : key;
}

}  // namespace

Timeline::Timeline(Scene& scene) : scene_(scene) {
  columns_ = {"minute", "coins", "level"};
  for (const SavedValue<int32_t>* c : Counters()) columns_.push_back(ColumnOf(*c));
  for (const char* c : {"workers", "sales", "sales_coins", "thefts", "ad_views"})
    columns_.push_back(c);
  levelTimes_.push_back(0.0);
}

// The order of the pushes must match columns_. Sales and thefts are tallies to reset, while ads
// arrive as a running total: 7 seen now against lastAds_ of 5 gives 2.
std::vector<int64_t> Timeline::Sample(long frame, int adViews) {
  std::vector<int64_t> row = {frame / kFramesPerMinute, UserData::Coins, UserData::GameLevel};
  for (const SavedValue<int32_t>* c : Counters()) row.push_back(*c);
  row.push_back(int64_t{UserData::FarmStaff} + UserData::RanchStaff + UserData::SeaStaff);
  row.insert(row.end(), {sales_, salesCoins_, thefts_, adViews - lastAds_});
  sales_ = salesCoins_ = thefts_ = 0;
  lastAds_ = adViews;
  return row;
}

void Timeline::Observe(long frame, int adViews) {
  if (stalls_.empty()) {
    for (TheStore* stall : scene_.FindObjectsOfType<TheStore>(true)) stalls_.emplace_back(stall);
    lastTakings_.assign(stalls_.size(), 0);
    wasStolen_.assign(stalls_.size(), false);
  }
  // A bill adds to the counter's takings; collecting or a theft empties them.
  for (size_t i = 0; i < stalls_.size(); ++i) {
    const TheStore* stall = stalls_[i].Get();
    if (!stall || !stall->data) continue;
    const int32_t takings = stall->data->coinGet;
    if (takings > lastTakings_[i]) {
      ++sales_;
      salesCoins_ += takings - lastTakings_[i];
    }
    lastTakings_[i] = takings;
    // Only the change from false to true counts, so a flag that stays up for many frames is one
    // theft.
    if (stall->wasStolen && !wasStolen_[i]) ++thefts_;
    wasStolen_[i] = stall->wasStolen;
  }
  // Entry i belongs to level i + 1. A jump from level 1 to 3 at frame 7200 adds 120.0 twice.
  while (static_cast<int>(levelTimes_.size()) < UserData::GameLevel)
    levelTimes_.push_back(static_cast<double>(frame) / 60.0);
  // Comes after the stall loop, so a sale in the minute's last frame is in its row.
  if (frame % kFramesPerMinute == 0) rows_.push_back(Sample(frame, adViews));
}

bool Timeline::Write(const std::string& dir) const {
  std::ofstream timeline(dir + "/timeline.csv");
  for (size_t i = 0; i < columns_.size(); ++i) timeline << (i ? "," : "") << columns_[i];
  timeline << "\n";
  for (const auto& row : rows_) {
    for (size_t i = 0; i < row.size(); ++i) timeline << (i ? "," : "") << row[i];
    timeline << "\n";
  }
  std::ofstream levels(dir + "/levels.csv");
  levels << "level,game_seconds,game_minutes\n";
  for (size_t i = 0; i < levelTimes_.size(); ++i)
    levels << i + 1 << "," << levelTimes_[i] << "," << levelTimes_[i] / 60.0 << "\n";
  // A file that failed to open keeps its failed state through the writes. The folder must already
  // exist, as ofstream creates none.
  return static_cast<bool>(timeline) && static_cast<bool>(levels);
}

}  // namespace nf
