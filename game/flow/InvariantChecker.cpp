/*
 * Watches the running game for broken rules and reports the first one found through onBroken.
 * Awake registers the counts of the goods and subscribes to their change events and to the coin
 * ledger; those handlers only mark counts as due or add up coin changes. LateUpdate then does the
 * comparing: counts, coins and the object total. Once a message is stored in broken_, checking
 * stops for good.
 */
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
int32_t Stored(const std::string& key, const SavedValue<int32_t>& value) {
  return PrefsUtility::Store().GetInt(key, static_cast<int32_t>(value));
}

}  // namespace

InvariantChecker& InvariantChecker::Install(nf::Scene& scene,
                                            std::function<void(const std::string&)> onBroken) {
  auto& checker = scene.CreateObject("InvariantChecker").AddComponent<InvariantChecker>();
  checker.onBroken = std::move(onBroken);
  return checker;
}

// A level is registered beside its count because a new level changes the capacity. A value without
// an event is caught only by the periodic full pass.
void InvariantChecker::Watch(const SavedValue<int32_t>* count, const SavedValue<int32_t>* level,
                             int32_t (*capacity)(int32_t)) {
  if (!count) return;
  const size_t index = watched_.size();
  watched_.push_back({count, count->Key(), level, capacity});
  for (const SavedValue<int32_t>* value : {count, level}) {
    ChangeEvent<int32_t>* event = value ? value->OnChange() : nullptr;
    if (!event) continue;
    // Goods of one area can share a barn level, so one event may mark several counts; each event
    // gets one entry and thus one subscription.
    auto it = std::find_if(dueOn_.begin(), dueOn_.end(),
                           [event](const auto& e) { return e.first == event; });
    if (it == dueOn_.end()) it = dueOn_.insert(dueOn_.end(), {event, {}});
    it->second.push_back(index);
  }
}

void InvariantChecker::Awake() {
  coins_ = UserData::Coins;
  CoinLedger::OnEntry.Subscribe(this, &InvariantChecker::OnCoins);
  Watch(&UserData::Coins);
  for (const Good& good : Goods::All()) {
    Watch(good.carried);
    Watch(good.carriedStaff);
    Watch(good.barn, good.area ? &ItemKho::BarnLevel(*good.area) : nullptr, &ItemKho::Capacity);
    Watch(good.store);
    if (const std::optional<Factory>& f = good.factory) {
      Watch(f->hopper, f->hopperLevel, &ItemKho::Capacity);
      Watch(f->pile, f->pileLevel, &NhaMay::PileCapacity);
    }
  }
  // Subscribed only after the last Watch: each handler keeps a reference into dueOn_, whose
  // elements another insertion could move.
  for (auto& [event, counts] : dueOn_)
    event->Subscribe(this, event, [this, &counts = counts](int32_t) {
      for (size_t i : counts) watched_[i].due = true;
    });
}

void InvariantChecker::OnDestroy() {
  CoinLedger::OnEntry.Unsubscribe(this, &InvariantChecker::OnCoins);
  for (const auto& [event, counts] : dueOn_) event->Unsubscribe(this, event);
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
  constexpr int kAllEvery = 60;
  // Counts calls, so the full pass comes on the 60th, the 120th and so on, whatever the frame
  // rate.
  const bool all = ++framesSinceAll_ >= kAllEvery;
  if (all) framesSinceAll_ = 0;
  CheckCounts(all);
  CheckCoins();
  CheckObjects();
}

void InvariantChecker::CheckCounts(bool all) {
  for (Watched& w : watched_) {
    if (!w.due && !all) continue;
    w.due = false;
    const int32_t stored = Stored(w.key, *w.count);
    const auto count = [&] { return w.key + " = " + std::to_string(stored); };
    if (stored < 0) Break("negative count: " + count());
    if (!w.level) continue;
    const int32_t capacity = w.capacity(*w.level);
    // A count equal to its capacity passes: with room for 50, 50 is fine and 51 breaks.
    if (stored > capacity)
      Break("above its capacity of " + std::to_string(capacity) + ": " + count());
  }
}

void InvariantChecker::CheckCoins() {
  const int64_t now = UserData::Coins;
  // Going from 100 coins to 130 with 30 accounted passes; with 20 accounted it breaks, as does an
  // accounted change that never reached the total.
  if (now - coins_ != accounted_)
    Break("coins went from " + std::to_string(coins_) + " to " + std::to_string(now) +
          " but only " + std::to_string(accounted_) + " was accounted (" +
          (sources_.empty() ? std::string("no source") : sources_) + ")");
  // The baseline moves on at every check, so a change is compared only with the entries reported
  // since the last one.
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
  // Taken once, on the first check past the warm-up, as the baseline for the names that grew.
  if (warmupNames_.empty()) warmupNames_ = ObjectNames();
  // With the default slack, a peak of 1500 allows max(3000, 3500) = 3500 and a peak of 3000 allows
  // 6000; the two rules meet at 2000.
  const size_t bound = std::max(2 * warmupObjects_, warmupObjects_ + objectSlack);
  if (objects <= bound) return;
  // The names that grew most since the warm-up say where the objects come from.
  std::vector<std::pair<long, std::string>> grown;
  for (const auto& [name, count] : ObjectNames())
    if (const auto was = warmupNames_.find(name); was == warmupNames_.end() || count > was->second)
      grown.emplace_back(
          static_cast<long>(count) - static_cast<long>(was == warmupNames_.end() ? 0 : was->second),
          name);
  // Largest growth first, since pairs compare by their first member; equal growth falls back to
  // the name.
  std::sort(grown.begin(), grown.end(), std::greater<>());
  std::string most;
  for (size_t i = 0; i < std::min<size_t>(grown.size(), 5); ++i)
    most += (i ? ", " : "") + grown[i].second + " +" + std::to_string(grown[i].first);
  Break("object leak: " + std::to_string(objects) + " scene objects, more than " +
        std::to_string(bound) + " (at most " + std::to_string(warmupObjects_) + " in the first " +
        std::to_string(static_cast<int>(objectWarmup)) + " s; grown most: " + most + ")");
}
