#include "app/autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include "engine/app/HintFollower.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/services/HouseAdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/characters/Player.h"
#include "game/characters/RanchPlayer.h"
#include "game/characters/SeaPlayer.h"
#include "game/characters/StackCounters.h"
#include "game/core/AreaContext.h"
#include "game/core/Define.h"
#include "game/core/Goods.h"
#include "game/core/Tag.h"
#include "game/core/TutorialStep.h"
#include "game/core/UserData.h"
#include "game/farm/TheField.h"
#include "game/farm/TheLand.h"
#include "game/flow/ButtonGoToBar.h"
#include "game/flow/GameManager.h"
#include "game/storage/NhaMayBo.h"
#include "game/storage/NhaMayMi.h"
#include "game/storage/NhaMayPhoMai.h"
#include "game/store/PlayerStore.h"
#include "game/store/TheStore.h"
#include "game/store/TheThief.h"
#include "game/store/TouchableGiftBox.h"

namespace nf {
namespace {

constexpr int kFarm = static_cast<int>(SceneType::Farm);
constexpr int kRanch = static_cast<int>(SceneType::Ranch);
constexpr int kSea = static_cast<int>(SceneType::Sea);
constexpr int kStore = static_cast<int>(SceneType::Store);
// How long the bot leaves the store's counters to fill between visits.
constexpr long kStoreEvery = 90 * 60;
// How long a field whose price spot he could not get to is left alone.
constexpr long kOutOfReachFor = 10 * 60 * 60;

float FlatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

SceneType Area() {
  AreaContext* ctx = AreaContext::InstanceIfAny();
  return ctx ? ctx->sceneType : SceneType::Farm;
}

// A price as an upgrade button shows it: "999", "1.50k", "2m".
int64_t ParseCoins(const std::string& text) {
  if (text.empty()) return std::numeric_limits<int64_t>::max();
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return std::numeric_limits<int64_t>::max();
  const double scale = *end == 'k' ? 1e3 : *end == 'm' ? 1e6 : 1.0;
  return static_cast<int64_t>(std::llround(value * scale));
}

}  // namespace

Autopilot::Autopilot(Console::Host& host, AutopilotSettings settings, std::ostream& log)
    : host_(host),
      settings_(settings),
      log_(log),
      finger_(host.GetScene()),
      paths_(host.GetScene()) {}

// --- The finger and the clock ---------------------------------------------------------------

void Autopilot::Frame() {
  host_.RunFrames(1);
  ++frames_;
  if (afterFrame) afterFrame();
}

bool Autopilot::TimeUp() const {
  return GameSeconds() >= settings_.minutes * 60.0 || (halted && halted());
}

void Autopilot::Say(const std::string& decision) {
  if (!settings_.verbose) return;
  const long s = frames_ / 60;
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%02ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  log_ << "autopilot " << stamp << " L" << static_cast<int>(UserData::GameLevel) << " "
       << static_cast<int>(UserData::Coins) << "c: " << decision << "\n";
}

bool Autopilot::Tap(GameObject& obj) {
  if (finger_.down()) {
    finger_.Lift();
    Frame();
  }
  if (!finger_.TapDown(obj)) return false;
  Frame();
  finger_.Release();
  Frame();
  return true;
}

void Autopilot::LookAgainIfStale() {
  constexpr long kLookAgain = 10 * 60;
  if (namedAt_ >= 0 && frames_ - namedAt_ <= kLookAgain) return;
  for (auto& [known, found] : named_) found.clear();
  for (const auto& obj : host_.GetScene().objects()) {
    if (!obj) continue;
    // Most names are told apart by their length alone, before any hashing.
    const size_t length = obj->name.size();
    if (length < namedLengths_.size() && !namedLengths_[length]) continue;
    if (const auto it = named_.find(obj->name); it != named_.end())
      it->second.emplace_back(obj.get());
  }
  namedAt_ = frames_;
}

const std::vector<Handle<GameObject>>& Autopilot::Named(const std::string& name) {
  // Only the names the bot asks for are indexed: a few dozen of the scene's thousands.
  LookAgainIfStale();
  if (const auto it = named_.find(name); it != named_.end()) return it->second;
  // Asked for the first time: its objects as they are now.
  if (name.size() < namedLengths_.size()) namedLengths_[name.size()] = true;
  auto& found = named_[name];
  for (const auto& obj : host_.GetScene().objects())
    if (obj && obj->name == name) found.emplace_back(obj.get());
  return found;
}

bool Autopilot::AnyActive(const std::string& name) { return AnyActive(Named(name)); }

bool Autopilot::AnyActive(const std::vector<Handle<GameObject>>& objects) {
  for (const auto& obj : objects)
    if (obj && obj->activeInHierarchy()) return true;
  return false;
}

GameObject* Autopilot::ShownButton(const std::string& name, const std::string& under) {
  Scene& scene = host_.GetScene();
  for (const auto& handle : Named(name)) {
    GameObject* obj = handle.Get();
    if (!obj || !obj->activeInHierarchy()) continue;
    if (!under.empty()) {
      const Transform* up = obj->transform().parent();
      while (up && up->gameObject().name != under) up = up->parent();
      if (!up) continue;
    }
    auto* button = obj->GetComponent<Button>();
    if (button && button->IsInteractable() && ScreenPoint(scene, *obj)) return obj;
  }
  return nullptr;
}

bool Autopilot::TapShown(const std::string& name, const std::string& under) {
  GameObject* button = ShownButton(name, under);
  return button && Tap(*button);
}

Transform* Autopilot::WalkerBody() const {
  AreaContext* ctx = AreaContext::InstanceIfAny();
  AreaWalker* walker = ctx ? ctx->Walker(ctx->sceneType) : nullptr;
  return walker ? &walker->transform() : nullptr;
}

Rect Autopilot::WalkArea() const {
  switch (Area()) {
    case SceneType::Store:
      return {PlayerStore::kMinX, PlayerStore::kMaxX, PlayerStore::kMinZ, PlayerStore::kMaxZ};
    case SceneType::Ranch:
      return {RanchPlayer::kMinX, RanchPlayer::kMaxX, RanchPlayer::kMinZ, RanchPlayer::kMaxZ};
    case SceneType::Sea:
      return {SeaPlayer::kMinX, SeaPlayer::kMaxX, SeaPlayer::kMinZ, SeaPlayer::kMaxZ};
    default:
      return {Player::kMinX, Player::kMaxX, Player::kMinZ, Player::kMaxZ};
  }
}

bool Autopilot::WalkTo(Vec3 to, float near, double seconds, const std::function<bool()>& done) {
  const long until = frames_ + static_cast<long>(seconds * 60.0);
  std::vector<Vec3> way;
  size_t next = 0;
  // Progress is checked now and then; a walk that stalls (a wall the plan did not see, a
  // walker pushed aside) is planned again from where he stands.
  constexpr long kCheck = 90;
  long checkAt = frames_;
  float best = std::numeric_limits<float>::max();
  while (frames_ < until && !TimeUp()) {
    Transform* body = WalkerBody();
    if (!body || Blocked()) break;
    const float left = FlatDistance(body->position(), to);
    if ((done && done()) || left < near) {
      finger_.Lift();
      Frame();
      return true;
    }
    if (frames_ >= checkAt) {
      if (way.empty() || left > best - 0.3f) {
        way = paths_.Find(WalkArea(), body->position(), to);
        if (way.empty()) way = {to};
        next = 0;
      }
      best = std::min(best, left);
      checkAt = frames_ + kCheck;
    }
    while (next + 1 < way.size() && FlatDistance(body->position(), way[next]) < 0.6f) ++next;
    finger_.Steer(*body, way[next]);
    Frame();
  }
  finger_.Lift();
  Frame();
  return false;
}

bool Autopilot::StandUntil(double seconds, const std::function<bool()>& done) {
  finger_.Lift();
  const long until = frames_ + static_cast<long>(seconds * 60.0);
  while (frames_ < until && !TimeUp()) {
    if (done()) return true;
    if (Blocked()) return false;
    Frame();
  }
  return done();
}

// --- Windows and ads ------------------------------------------------------------------------

bool Autopilot::Blocked() {
  static const std::string kWindows[] = {HouseAdMediation::InterstitialName,
                                         HouseAdMediation::RewardedName,
                                         "levelUpManagerPanel",
                                         "popupOutOfVegetable",
                                         "giftPopupUI",
                                         "upgradePopup",
                                         "uIBarnManager",
                                         "uIFactoryManager",
                                         "areaStatusNotifyPanel",
                                         "popupViewAds",
                                         "quitBarPopup",
                                         "popupUI"};
  // Asked every frame of a walk: the lists are taken once (each stays the same list).
  LookAgainIfStale();
  if (windows_.empty())
    for (const std::string& name : kWindows) windows_.push_back(&Named(name));
  for (const auto* window : windows_)
    if (AnyActive(*window)) return true;
  return ShownButton("buttonGet", "OfflineRewardManager") != nullptr;
}

bool Autopilot::BuyUpgrades(const std::vector<std::string>& buttons, const std::string& under) {
  for (const std::string& name : buttons) {
    GameObject* button = ShownButton(name, under);
    if (!button) continue;
    const Label* price = nullptr;
    if (Transform* text = button->transform().Find("coinNeedText"))
      price = text->gameObject().GetComponent<Label>();
    if (!price || ParseCoins(price->text) > Spendable()) continue;
    Say("upgrade " + name + " for " + price->text);
    return Tap(*button);
  }
  return false;
}

bool Autopilot::HandleWindow() {
  // A rewarded video pays only when its countdown has run out: sit through it, then close.
  if (AnyActive(HouseAdMediation::RewardedName)) {
    if (!adShowing_) ++adViews_;
    adShowing_ = true;
    const auto& counts = Named(HouseAdMediation::RewardedCountdownName);
    const GameObject* count = counts.empty() ? nullptr : counts.front().Get();
    const Label* label = count ? count->GetComponent<Label>() : nullptr;
    // The countdown shows the seconds left, then what was earned.
    const bool running = count && count->activeInHierarchy() && label && !label->text.empty() &&
                         label->text != "0" &&
                         std::all_of(label->text.begin(), label->text.end(),
                                     [](char c) { return c >= '0' && c <= '9'; });
    if (!running && TapShown(HouseAdMediation::RewardedCloseName)) {
      Say("close the video after its countdown");
      adShowing_ = false;
      return true;
    }
    Frame();
    return true;
  }
  if (AnyActive(HouseAdMediation::InterstitialName)) {
    if (!adShowing_) ++adViews_;
    adShowing_ = true;
    if (TapShown(HouseAdMediation::InterstitialCloseName)) {
      Say("close the interstitial");
      adShowing_ = false;
    } else {
      Frame();
    }
    return true;
  }
  adShowing_ = false;
  if (TapShown("TitleButtonPlay")) {
    // The title's button shows before the launch cover lifts: tap until the title goes.
    for (int i = 0; i < 10; ++i) Frame();
    return true;
  }
  if (TapShown("buttonGet", "OfflineRewardManager"))
    return Say("take the welcome-back bonus"), true;
  if (TapShown("buttonGet", "levelUpManager")) return Say("take the level-up bonus"), true;
  if (TapShown("outOfVegetableButtonOK")) return Say("dismiss the out-of-stock notice"), true;
  if (TapShown("giftButtonOK")) return Say("take the gift box's offer"), true;
  if (TapShown("ButtonOK", "areaStatusNotify")) return Say("a new area is open"), true;
  // The bar's pass for a video is not taken: the bot waits for the bar like most players.
  if (TapShown("ButtonClosePopup", "popupViewAds")) return Say("no bar pass"), true;
  if (TapShown("ButtonQuitBarNo")) return Say("stay in the bar"), true;
  // A vendor's offer is declined: the barn's goods go to the stalls.
  if (TapShown("ButtonClosePopup", "popupUI")) return Say("no sale to the vendor"), true;
  if (ShownButton("storeUpgradeClose")) {
    if (BuyUpgrades({"storeButtonUpgradePrice", "storeButtonSpeedUp"}, "upgradePopup")) return true;
    Say("close the stall's upgrades");
    return TapShown("storeUpgradeClose");
  }
  if (ShownButton("closeButton", "uIBarnManager")) {
    if (BuyUpgrades({"staffButtonBuy", "playerButtonSTACK", "barnButtonUpgrade",
                     "playerButtonSpeedUp", "staffButtonSTACK", "staffButtonSpeedUp"},
                    "uIBarnManager"))
      return true;
    Say("close the barn window");
    return TapShown("closeButton", "uIBarnManager");
  }
  if (ShownButton("closeButton", "uIFactoryManager")) {
    if (BuyUpgrades({"capacityButtonUpgrade", "stackButtonUpgrade"}, "uIFactoryManager"))
      return true;
    Say("close the factory window");
    return TapShown("closeButton", "uIFactoryManager");
  }
  if (Blocked()) {
    Frame();  // a window on its way in or out
    return true;
  }
  return false;
}

// What may go on upgrades, fields and hires: the stall after next is what the game is about,
// so a share of the balance is kept for it.
int32_t Autopilot::Spendable() const {
  const int32_t coins = UserData::Coins;
  // The tutorial's coins are counted out for its own steps.
  if (UserData::TutorialIndex < TutorialStep::Finished) return 0;
  return coins / 3;
}

// --- The tutorial ---------------------------------------------------------------------------

bool Autopilot::FollowTutorial() {
  const bool guided = UserData::TutorialIndex < TutorialStep::Finished ||
                      (UserData::IsBarTutorial == 0 && UserData::TutorialBarIndex < 5);
  if (!guided || VisibleHints(host_.GetScene()).empty()) return false;
  // The newcomer's own way: do what the hints point at until they change.
  Say("tutorial: follow the hints (step " + std::to_string(UserData::TutorialIndex) + ")");
  HintFollower follower(host_.GetScene(), [this](int frames) { Wait(frames); });
  return follower.Follow(60 * 60);
}

// --- Areas ----------------------------------------------------------------------------------

bool Autopilot::GoTo(int area) {
  if (static_cast<int>(Area()) == area) return true;
  static const char* const kNames[] = {"the farm", "the ranch", "the seaside", "the store street"};
  Say(std::string("go to ") + kNames[area]);
  windowsToOpen_.clear();
  collected_.clear();
  if (!TapShown("ListButton[" + std::to_string(area) + "]")) return false;
  for (int i = 0; i < 120 && static_cast<int>(Area()) != area; ++i) Frame();
  if (area == kStore) lastStoreVisit_ = frames_;
  return static_cast<int>(Area()) == area;
}

// --- The farm, the ranch and the seaside ---------------------------------------------------

int Autopilot::NextFieldArea() {
  // An area is open once its button has lost its lock; the farm gets every other turn, since
  // its noodles are what every bowl needs.
  const GameManager* manager = GameManager::InstanceIfAny();
  const auto open = [](const Handle<GameObject>& lock) { return lock && !lock->activeSelf(); };
  std::vector<int> turns = {kFarm};
  if (manager && open(manager->lockIconRanch)) turns.push_back(kRanch);
  if (manager && open(manager->lockIconSea)) turns.insert(turns.end(), {kFarm, kSea});
  return turns[static_cast<size_t>(fieldTurn_++) % turns.size()];
}

std::vector<Autopilot::FactoryStop> Autopilot::Factories(SceneType area) const {
  AreaContext* ctx = AreaContext::InstanceIfAny();
  AreaWalker* walker = ctx ? ctx->Walker(area) : nullptr;
  std::vector<FactoryStop> stops;
  const auto add = [&](FieldType product, const Handle<GameObject>& zone, const NhaMay* factory,
                       const char* padTag) {
    if (zone && factory)
      stops.push_back({&Goods::Of(product), zone.Get(), padTag, factory->vendorPoint.Get()});
  };
  if (auto* farmer = dynamic_cast<Player*>(walker))
    add(FieldType::VatMi, farmer->centerOfZoneSendToNhaMayMi, farmer->nhaMayMi.Get(),
        Tag::TriggerNhaMayMi);
  if (auto* rancher = dynamic_cast<RanchPlayer*>(walker)) {
    add(FieldType::Bo, rancher->centerOfZoneSendToNhaMayBo, rancher->nhaMayBo.Get(),
        Tag::TriggerNhaMayBo);
    add(FieldType::PhoMai, rancher->centerOfZoneSendToNhaMayPhoMai, rancher->nhaMayPhoMai.Get(),
        Tag::TriggerNhaMayPhoMai);
  }
  return stops;
}

TheField* Autopilot::FieldToBuy(SceneType area) const {
  TheField* best = nullptr;
  for (TheField* field : host_.GetScene().FindObjectsOfType<TheField>()) {
    if (field->isUnlocked || !field->IsActive || !field->gameObject().activeInHierarchy()) continue;
    if (Goods::Of(field->fieldType).area != area) continue;
    if (field->unlockPrice > Spendable()) continue;
    if (const auto it = outOfReach_.find(field); it != outOfReach_.end() && frames_ < it->second)
      continue;
    if (!best || field->unlockPrice < best->unlockPrice) best = field;
  }
  return best;
}

bool Autopilot::BuyField(TheField& field) {
  Say("buy the field " + field.gameObject().name + " (" + std::to_string(field.unlockPrice) + ")");
  const Vec3 spot =
      field.priceGroup ? field.priceGroup->transform().position() : field.transform().position();
  const SceneType area = Area();
  if (!WalkTo(spot, 0.4f, 30.0, [&] { return field.isUnlocked; })) {
    // A spot he cannot get to would hold up every visit: it waits a while.
    if (const Transform* body = WalkerBody(); body && Area() == area && !Blocked() && !TimeUp()) {
      char left[16];
      std::snprintf(left, sizeof left, "%.1f", FlatDistance(body->position(), spot));
      Say("the field's price spot is out of reach (" + std::string(left) + " units short)");
      outOfReach_[&field] = frames_ + kOutOfReachFor;
    }
    return true;
  }
  const int32_t before = UserData::Coins;
  StandUntil(15.0, [&] { return field.isUnlocked || UserData::Coins == 0; });
  if (!field.isUnlocked && UserData::Coins == before) Say("the field takes no coins");
  return true;
}

bool Autopilot::WorkField(Farmer& farmer, TheField& field) {
  const LandStatus start = field.GetLandStatus();
  lastWorked_[&field] = frames_;
  static const char* const kWork[] = {"", "seed", "water", "harvest"};
  Say(std::string(kWork[static_cast<int>(start)]) + " the field " + field.gameObject().name);
  const long until = frames_ + 60 * 60;
  while (frames_ < until && !TimeUp()) {
    if (Blocked()) break;
    const LandStatus status = field.GetLandStatus();
    if (status != start) break;
    const PlayerState want = status == LandStatus::Clear      ? PlayerState::Seeding
                             : status == LandStatus::HaveSeed ? PlayerState::Spraying
                                                              : PlayerState::Harvesting;
    if (status == LandStatus::None || (want == PlayerState::Harvesting && !farmer.CanCarry()))
      break;
    // The nearest plot still to do; the work point runs ahead of him, so walking at it works it.
    const Vec3 at = farmer.transform().position();
    TheLand* next = nullptr;
    for (const auto& handle : field.LandList)
      if (TheLand* land = handle.Get();
          land && land->landStatus == status &&
          (!next || FlatDistance(land->transform().position(), at) <
                        FlatDistance(next->transform().position(), at)))
        next = land;
    if (!next) break;
    if (farmer.myState != want && farmer.theFieldFocus.Get() == &field) {
      if (GameObject* button = ShownButton("buttonControl")) {
        Tap(*button);
        continue;
      }
    }
    finger_.Steer(farmer.transform(), next->transform().position());
    Frame();
  }
  finger_.Lift();
  Frame();
  return true;
}

bool Autopilot::Unload(Vec3 zone, const std::function<int64_t()>& carried,
                       const std::string& what) {
  Say("unload " + std::to_string(carried()) + " " + what);
  // Read before the walk: a window on the way may take him to another area.
  const auto slot = static_cast<size_t>(Area());
  if (!WalkTo(zone, 0.8f, 30.0)) return true;
  int64_t last = carried();
  long still = 0;
  while (carried() > 0 && still < 120 && !TimeUp()) {
    if (Blocked()) return true;
    Frame();
    const int64_t now = carried();
    still = now == last ? still + 1 : 0;
    last = now;
  }
  if (carried() > 0) {
    // The barn or the hopper is full: come back in a minute.
    Say("no room for " + std::to_string(carried()) + " " + what);
    if (slot < barnFullUntil_.size()) barnFullUntil_[slot] = frames_ + 60 * 60;
  }
  return true;
}

bool Autopilot::PickUp(Farmer& farmer, const FactoryStop& stop) {
  GameObject* pad = nullptr;
  const std::string padTag = stop.padTag;
  for (const auto& obj : host_.GetScene().objects())
    if (obj && obj->CompareTag(padTag) && obj->activeInHierarchy()) pad = obj.get();
  if (!pad) return false;
  SavedValue<int32_t>& pile = *stop.product->factory->pile;
  Say("pick up " + std::to_string(static_cast<int>(pile)) + " " +
      std::string(FieldTypeName(stop.product->kind)));
  if (!WalkTo(pad->transform().position(), 0.6f, 30.0)) return true;
  StandUntil(4.0, [&] { return pile <= 0 || !farmer.CanCarry(); });
  return true;
}

bool Autopilot::OpenWindowAt(GameObject* pad, const std::string& what) {
  if (!pad) return false;
  Say("open the " + what);
  if (!WalkTo(pad->transform().position(), 0.4f, 30.0)) return true;
  StandUntil(4.0, [] { return false; });
  return true;
}

bool Autopilot::PlayFields() {
  const SceneType area = Area();
  AreaContext* ctx = AreaContext::InstanceIfAny();
  auto* farmer = ctx ? dynamic_cast<Farmer*>(ctx->Walker(area)) : nullptr;
  if (!farmer) return false;
  const auto slot = static_cast<size_t>(area);
  const std::vector<FactoryStop> factories = Factories(area);
  if (UserData::TutorialIndex >= TutorialStep::Finished) {
    TheStore* next = NextStall();
    if ((next && UserData::Coins >= next->unlockPrice) || frames_ - lastStoreVisit_ > kStoreEvery)
      return GoTo(kStore);
    if (TheField* field = FieldToBuy(area)) return BuyField(*field);
    // Now and then the upgrade windows, with the coins that can be spared: one window a turn,
    // each dealt with as it opens.
    constexpr long kShopEvery = 180 * 60;
    if (frames_ - lastShopping_[slot] > kShopEvery) {
      lastShopping_[slot] = frames_;
      windowsToOpen_ = {{farmer->storeOfFarmTrigger.Get(), "barn window"}};
      for (const FactoryStop& stop : factories)
        windowsToOpen_.push_back(
            {stop.window, std::string(FieldTypeName(stop.product->kind)) + " factory window"});
    }
    while (!windowsToOpen_.empty()) {
      const auto [pad, what] = windowsToOpen_.front();
      windowsToOpen_.erase(windowsToOpen_.begin());
      if (pad && OpenWindowAt(pad.Get(), what)) return true;
    }
  }
  // What this area's farmer carries: raw goods for a factory (wheat, milk), or for the barn.
  const auto isInput = [&](FieldType kind) {
    return std::any_of(factories.begin(), factories.end(),
                       [kind](const FactoryStop& f) { return f.product->factory->input == kind; });
  };
  const auto carried = [area, isInput](bool inputs) {
    int64_t sum = 0;
    for (const Good& good : Goods::All())
      if (good.area == area && good.carried && isInput(good.kind) == inputs) sum += *good.carried;
    return sum;
  };
  // The hopper with the most room; milk goes to the butter or the cheese factory.
  const FactoryStop* hopper = nullptr;
  int64_t hopperFree = 0;
  for (const FactoryStop& stop : factories) {
    const Factory& f = *stop.product->factory;
    const int64_t free = StackCounters::Capacity(*f.hopperLevel) - int64_t{*f.hopper};
    if (free > 0 && (!hopper || free > hopperFree)) hopper = &stop, hopperFree = free;
  }
  const int64_t inputs = carried(true);
  const int64_t others = carried(false);
  const auto toHopper = [&] {
    return Unload(
        hopper->zone->transform().position(), [&] { return carried(true); },
        "raw goods into the " + std::string(FieldTypeName(hopper->product->kind)) + " hopper");
  };
  const auto toBarn = [&] {
    return Unload(
        farmer->centerOfZoneSendToBarn->transform().position(), [&] { return carried(false); },
        "goods into the barn");
  };
  const bool canCarry = farmer->CanCarry();
  const bool barnRoom = frames_ >= barnFullUntil_[slot];
  // Raw goods are taken only while a hopper has room for them: a farmer full of wheat cannot
  // carry off the packs a full hopper waits on.
  if (!canCarry && inputs > 0 && hopper) return toHopper();
  if (!canCarry && others > 0 && barnRoom) return toBarn();
  // The factories first (noodles are what every bowl needs), the other kinds while the barn has
  // room.
  std::vector<TheField*> fields;
  for (TheField* field : host_.GetScene().FindObjectsOfType<TheField>())
    if (field->isUnlocked && Goods::Of(field->fieldType).area == area) fields.push_back(field);
  const auto pick = [&](bool forFactory, bool ripe) {
    TheField* best = nullptr;
    for (TheField* field : fields) {
      if (isInput(field->fieldType) != forFactory) continue;
      const LandStatus status = field->GetLandStatus();
      if ((status == LandStatus::GrowUp) != ripe || status == LandStatus::None) continue;
      // Animals and the sea's kinds ripen by themselves once seeded: nothing to do meanwhile.
      if (status == LandStatus::HaveSeed && Goods::Of(field->fieldType).RipensBySelf()) continue;
      // The field left alone longest: every one gets its turn.
      if (!best || lastWorked_[field] < lastWorked_[best]) best = field;
    }
    return best;
  };
  if (TheField* field = canCarry && hopperFree > inputs ? pick(true, true) : nullptr)
    return WorkField(*farmer, *field);
  if (inputs > 0 && hopper) return toHopper();
  if (canCarry)
    for (const FactoryStop& stop : factories)
      if (*stop.product->factory->pile > 0 && PickUp(*farmer, stop)) return true;
  if (others > 0 && barnRoom) return toBarn();
  if (TheField* field = pick(true, false)) return WorkField(*farmer, *field);
  if (TheField* field = canCarry && barnRoom ? pick(false, true) : nullptr)
    return WorkField(*farmer, *field);
  if (TheField* sow = barnRoom ? pick(false, false) : nullptr) return WorkField(*farmer, *sow);
  return false;
}

// --- The store street -----------------------------------------------------------------------

TheStore* Autopilot::NextStall() const {
  TheStore* next = nullptr;
  for (TheStore* stall : host_.GetScene().FindObjectsOfType<TheStore>(true))
    if (!stall->isUnlocked && (!next || stall->storeIndex < next->storeIndex)) next = stall;
  return next;
}

bool Autopilot::BuyStall(TheStore& stall) {
  Say("buy the stall " + stall.gameObject().name + " (" + std::to_string(stall.unlockPrice) + ")");
  const Vec3 spot =
      stall.priceGroup ? stall.priceGroup->transform().position() : stall.transform().position();
  const int step = UserData::TutorialIndex;
  const auto done = [&] { return stall.isUnlocked || UserData::TutorialIndex != step; };
  if (!WalkTo(spot, 0.4f, 30.0, done)) return true;
  StandUntil(20.0, [&] { return done() || (!stall.NeedUnlockByAd && UserData::Coins == 0); });
  return true;
}

bool Autopilot::CollectCounters() {
  for (TheStore* stall : host_.GetScene().FindObjectsOfType<TheStore>()) {
    if (!stall->isUnlocked || !stall->data || stall->data->coinCount <= 0 || stall->wasStolen)
      continue;
    // Once a visit: the street always has a counter filling, and the fields wait meanwhile.
    if (std::find(collected_.begin(), collected_.end(), stall) != collected_.end()) continue;
    collected_.push_back(stall);
    Transform* zone = stall->transform().Find("coinZone");
    if (!zone) continue;
    Say("collect " + std::to_string(stall->data->coinGet) + " coins at " +
        stall->gameObject().name);
    WalkTo(zone->position(), 0.5f, 20.0, [&] { return stall->data->coinCount <= 0; });
    return true;
  }
  return false;
}

bool Autopilot::ChaseThief() {
  for (TheThief* thief : host_.GetScene().FindObjectsOfType<TheThief>()) {
    // Out on the street and not caught yet.
    if (!thief->gameObject().activeInHierarchy() || !thief->IsOut() || thief->hitPlayerOne)
      continue;
    Say("chase the thief");
    WalkTo(thief->transform().position(), 0.5f, 2.0, [thief] { return thief->hitPlayerOne; });
    if (thief->hitPlayerOne) Say("caught the thief");
    return true;
  }
  // What a caught thief dropped; a coin he could not get to (out of his reach) is left.
  std::erase_if(unreachable_, [](const Handle<GameObject>& coin) { return !coin; });
  static const std::string kDropped = Tag::DropGem;
  for (const auto& obj : host_.GetScene().objects()) {
    if (!obj || !obj->CompareTag(kDropped) || !obj->activeInHierarchy()) continue;
    // Picked up, it goes: the walk holds it by a handle.
    const Handle<GameObject> coin(obj.get());
    if (std::find(unreachable_.begin(), unreachable_.end(), coin) != unreachable_.end()) continue;
    Say("pick up a dropped coin");
    const auto gone = [&coin] { return !coin || !coin->activeInHierarchy(); };
    if (!WalkTo(coin->transform().position(), 0.4f, 5.0, gone) && !gone() && !Blocked()) {
      Say("leave a coin out of reach");
      unreachable_.push_back(coin);
    }
    return true;
  }
  return false;
}

bool Autopilot::OpenGiftBox() {
  for (TouchableGiftBox* box : host_.GetScene().FindObjectsOfType<TouchableGiftBox>()) {
    if (!box->gameObject().activeInHierarchy()) continue;
    Say("open the gift box");
    WalkTo(box->transform().position(), 0.5f, 15.0, [this] { return Blocked(); });
    return true;
  }
  return false;
}

bool Autopilot::PlayStore() {
  if (ChaseThief()) return true;
  if (TheStore* next = NextStall();
      next && next->IsActive && (next->NeedUnlockByAd || UserData::Coins >= next->unlockPrice))
    return BuyStall(*next);
  if (CollectCounters()) return true;
  if (OpenGiftBox()) return true;
  if (UserData::TutorialIndex < TutorialStep::Finished) return false;
  return GoTo(NextFieldArea());
}

// --- The noodle bar ------------------------------------------------------------------------

void Autopilot::Wait(int frames) {
  for (int i = 0; i < frames; ++i) Frame();
}

void Autopilot::PressFor(Vec2 at, int frames) {
  finger_.PressAt(at);
  Wait(frames);
  finger_.Release();
  Frame();
}

bool Autopilot::BarReady() {
  GameObject* button = ShownButton("ButtonGoToBar");
  const auto* bar = button ? button->GetComponent<ButtonGoToBar>() : nullptr;
  return bar && bar->isWaitingDone;
}

int Autopilot::HintedIn(const std::string& step, int otherwise) {
  for (const auto& handle : Named(step)) {
    const GameObject* root = handle.Get();
    if (!root) continue;
    for (int i = 0; i < 5; ++i)
      if (const Transform* hand =
              root->transform().Find("HandTutorialList[" + std::to_string(i) + "]");
          hand && hand->gameObject().activeInHierarchy())
        return i;
  }
  return otherwise;
}

bool Autopilot::CookBowl() {
  Say("cook a bowl in the bar");
  lastBowl_ = frames_;
  if (!TapShown("ButtonGoToBar")) return false;
  Wait(30);
  if (Area() != SceneType::Bar) return true;
  // The order card asks for a soup and a portion; the first bowl's hints name them, later
  // bowls take the first pot and the largest portion.
  const auto pointOf = [&](const std::string& name, Vec2 otherwise) {
    const auto& found = Named(name);
    GameObject* obj = found.empty() ? nullptr : found.front().Get();
    const auto at = obj ? ScreenPoint(host_.GetScene(), *obj) : std::nullopt;
    return at ? *at : otherwise;
  };
  const int pot = HintedIn("Step1", 0);
  Say("bar: soup pot " + std::to_string(pot));
  PressFor(pointOf("NoiSup[" + std::to_string(pot) + "]", Vec2(215, 735)), 1);
  Wait(300);
  const int portion = HintedIn("Step2", 3);
  Say("bar: portion " + std::to_string(portion));
  PressFor(pointOf("VatMiTrenBan[" + std::to_string(portion) + "]", Vec2(435, 690)), 1);
  Wait(160);
  // Boil: lower the basket, then stop the needle in the firm zone a second and a half later.
  const Vec2 middle(Screen::Width() * 0.5f, Screen::Height() * 0.625f);
  Say("bar: boil and drain");
  PressFor(middle, 1);
  Wait(95);
  PressFor(middle, 1);
  Wait(210);
  for (int shake = 0; shake < 4; ++shake) {
    PressFor(middle, 1);
    Wait(35);
  }
  Wait(215);
  // A topping held in the case for a moment, then carried over the bowl.
  Say("bar: toppings and decor");
  finger_.PressAt(Vec2(160, 640));
  Wait(18);
  finger_.MoveTo(Vec2(215, 560));
  Wait(2);
  finger_.MoveTo(Vec2(270, 474));
  Wait(2);
  finger_.Release();
  Wait(30);
  TapShown("ButtonNguyenLieuDone");
  Wait(10);
  const int bottle = HintedIn("Step6", 1);
  // The bottle is held over the bowl a moment, so it sprinkles.
  PressFor(pointOf("bottle" + std::to_string(bottle + 1), Vec2(270, 560)), 30);
  Wait(10);
  TapShown("ButtonDecorDone");
  // The customer eats; the review pays when Get is pressed.
  for (int i = 0; i < 900 && !ShownButton("ButtonGet"); ++i) Frame();
  const int32_t before = UserData::Coins;
  TapShown("ButtonGet");
  Wait(60);
  Say("bar: the review paid " + std::to_string(UserData::Coins - before));
  lastBowl_ = frames_;
  return true;
}

// --- The game -------------------------------------------------------------------------------

bool Autopilot::Run() {
  Say("a fresh game");
  while (UserData::GameLevel < settings_.untilLevel && !TimeUp()) {
    if (HandleWindow()) continue;
    // The first visit's popup holds the walkers until the cooking button is pressed.
    constexpr long kBowlEvery = 10 * 60 * 60;
    if (BarReady() &&
        (AnyActive("tutorialPop") ||
         (frames_ - lastBowl_ > kBowlEvery && UserData::TutorialIndex >= TutorialStep::Finished))) {
      CookBowl();
      continue;
    }
    if (FollowTutorial()) continue;
    const long before = frames_;
    const bool acted = Area() == SceneType::Store ? PlayStore() : PlayFields();
    if (!acted || frames_ == before) {
      finger_.Lift();
      for (int i = 0; i < 30; ++i) Frame();
    }
  }
  finger_.Lift();
  Frame();
  const bool reached = UserData::GameLevel >= settings_.untilLevel;
  Say(reached              ? "reached level " + std::to_string(settings_.untilLevel)
      : halted && halted() ? "stopped"
                           : "out of time");
  return reached;
}

}  // namespace nf
