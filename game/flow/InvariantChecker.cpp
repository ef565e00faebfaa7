#include "game/flow/InvariantChecker.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/Goods.h"
#include "game/core/PrefsUtility.h"
#include "game/core/UserData.h"
#include "game/storage/ItemKho.h"
#include "game/storage/NhaMay.h"

namespace {

// As stored: a read through the saved value would clamp a negative count to 0 and hide it.
int32_t Stored(const SavedValue<int32_t>& value) {
  return PrefsUtility::Store().GetInt(value.Key(), static_cast<int32_t>(value));
}

std::string Count(const SavedValue<int32_t>& value) {
  return std::string(value.Key()) + " = " + std::to_string(Stored(value));
}

}  // namespace

InvariantChecker& InvariantChecker::Install(nf::Scene& scene,
                                            std::function<void(const std::string&)> onBroken) {
  auto& checker = scene.CreateObject("InvariantChecker").AddComponent<InvariantChecker>();
  checker.onBroken = std::move(onBroken);
  return checker;
}

void InvariantChecker::Awake() {
  coins_ = UserData::Coins;
  CoinLedger::OnEntry.Subscribe(this, &InvariantChecker::OnCoins);
  const auto watch = [&](const SavedValue<int32_t>* value) {
    ChangeEvent<int32_t>* event = value ? value->OnChange() : nullptr;
    if (event && std::find(countEvents_.begin(), countEvents_.end(), event) == countEvents_.end())
      countEvents_.push_back(event);
  };
  for (const Good& good : Goods::All()) {
    for (const SavedValue<int32_t>* count :
         {good.carried, good.carriedStaff, good.barn, good.store})
      watch(count);
    if (good.barn && good.area) watch(&ItemKho::BarnLevel(*good.area));
    if (const std::optional<Factory>& f = good.factory)
      for (const SavedValue<int32_t>* count : {f->hopper, f->pile, f->hopperLevel, f->pileLevel})
        watch(count);
  }
  for (ChangeEvent<int32_t>* event : countEvents_)
    event->Subscribe(this, &InvariantChecker::OnCount);
}

void InvariantChecker::OnDestroy() {
  CoinLedger::OnEntry.Unsubscribe(this, &InvariantChecker::OnCoins);
  for (ChangeEvent<int32_t>* event : countEvents_)
    event->Unsubscribe(this, &InvariantChecker::OnCount);
}

void InvariantChecker::OnCoins(CoinSource source, int32_t change) {
  accounted_ += change;
  sources_ += std::string(sources_.empty() ? "" : ", ") + CoinSourceName(source) + " " +
              std::to_string(change);
}

void InvariantChecker::Break(const std::string& what) {
  if (!broken_.empty()) return;  // the first says where it went wrong; the rest follow from it
  broken_ = "invariant broken at frame " + std::to_string(nf::Time::frameCount()) + ": " + what;
  if (onBroken) onBroken(broken_);
}

void InvariantChecker::LateUpdate() {
  if (!broken_.empty()) return;
  constexpr int kCountsEvery = 60;
  if (countsChanged_ || ++framesSinceCounts_ >= kCountsEvery) {
    CheckCounts();
    countsChanged_ = false;
    framesSinceCounts_ = 0;
  }
  CheckCoins();
  CheckObjects();
}

void InvariantChecker::CheckCounts() {
  const auto atLeastZero = [&](const SavedValue<int32_t>* count) {
    if (count && Stored(*count) < 0) Break("negative count: " + Count(*count));
  };
  const auto within = [&](const SavedValue<int32_t>& count, int32_t capacity) {
    if (Stored(count) > capacity)
      Break("above its capacity of " + std::to_string(capacity) + ": " + Count(count));
  };
  atLeastZero(&UserData::Coins);
  for (const Good& good : Goods::All()) {
    for (SavedValue<int32_t>* count : {good.carried, good.carriedStaff, good.barn, good.store})
      atLeastZero(count);
    if (good.barn && good.area)
      within(*good.barn, ItemKho::Capacity(ItemKho::BarnLevel(*good.area)));
    if (const std::optional<Factory>& f = good.factory) {
      atLeastZero(f->hopper);
      atLeastZero(f->pile);
      within(*f->hopper, ItemKho::Capacity(*f->hopperLevel));
      within(*f->pile, NhaMay::PileCapacity(*f->pileLevel));
    }
  }
}

void InvariantChecker::CheckCoins() {
  const int64_t now = UserData::Coins;
  if (now - coins_ != accounted_)
    Break("coins went from " + std::to_string(coins_) + " to " + std::to_string(now) +
          " but only " + std::to_string(accounted_) + " was accounted (" +
          (sources_.empty() ? std::string("no source") : sources_) + ")");
  coins_ = now;
  accounted_ = 0;
  sources_.clear();
}

std::map<std::string, size_t> InvariantChecker::ObjectNames() {
  std::map<std::string, size_t> names;
  for (const auto& obj : scene().objects())
    if (obj) ++names[obj->name];
  return names;
}

void InvariantChecker::CheckObjects() {
  const size_t objects = scene().objects().size();
  elapsed_ += nf::Time::deltaTime();
  if (elapsed_ < objectWarmup) {
    warmupObjects_ = std::max(warmupObjects_, objects);
    return;
  }
  if (warmupNames_.empty()) warmupNames_ = ObjectNames();
  const size_t bound = std::max(2 * warmupObjects_, warmupObjects_ + objectSlack);
  if (objects <= bound) return;
  // The names that grew most since the warm-up say where the objects come from.
  std::vector<std::pair<long, std::string>> grown;
  for (const auto& [name, count] : ObjectNames())
    if (const auto was = warmupNames_.find(name); was == warmupNames_.end() || count > was->second)
      grown.emplace_back(
          static_cast<long>(count) - static_cast<long>(was == warmupNames_.end() ? 0 : was->second),
          name);
  std::sort(grown.begin(), grown.end(), std::greater<>());
  std::string most;
  for (size_t i = 0; i < std::min<size_t>(grown.size(), 5); ++i)
    most += (i ? ", " : "") + grown[i].second + " +" + std::to_string(grown[i].first);
  Break("object leak: " + std::to_string(objects) + " scene objects, more than " +
        std::to_string(bound) + " (at most " + std::to_string(warmupObjects_) + " in the first " +
        std::to_string(static_cast<int>(objectWarmup)) + " s; grown most: " + most + ")");
}
