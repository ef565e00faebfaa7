#pragma once
// A headless scene with the interface, the area context and the ad service over house ads, on a
// device clock that the test moves with every frame (the UTC clock runs on real time, so it
// keeps moving while the game stands still under an interstitial).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/device/Clock.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/services/HouseAdMediation.h"
#include "engine/services/ServiceConfig.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdManager.h"
#include "game/core/AreaContext.h"
#include "game/core/DateTime.h"
#include "game/core/UserData.h"
#include "tests/support/TempDir.h"

class AdsFixture : public ::testing::Test {
 protected:
  static constexpr float Dt = 1.f / 60.f;

  AdsFixture() {
    nf::Screen::Set(540, 960);
    nf::Log::SetQuiet(true);
    previousSink_ = nf::Log::SetSink([this](std::string_view l) {
      std::lock_guard lock(logMutex_);  // the measurement services log from their worker
      lines_.emplace_back(l);
    });
    nf::Random::Seed(7);
    UserData::ResetForTests();
    UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
    nf::Clock::SetStepped(true);
    nf::Clock::Set({nf::Clock::TicksFromCivil({2024, 5, 1, 12, 0, 0}), std::nullopt});
    AdManager::InterAdClose.Clear();
    AdManager::RewardVideoComplete.Clear();
    AdManager::RewardVideoLoaded.Clear();
    setenv(nf::ServiceConfig::PathVariable, configPath_.c_str(), 1);
    config = nlohmann::json{{"ads",
                             {{"sdkKey", std::string(40, 'k') + "_" + std::string(45, '7')},
                              {"userId", "USER_ID"},
                              {"bannerAdUnitId", "0123456789abcdef"},
                              {"interAdUnitId", "fedcba9876543210"},
                              {"rewardAdUnitId", "00ff00ff00ff00ff"}}},
                            {"attribution", {{"apiKey", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"}}}};
    // Only the area context: each test builds the ad service itself.
    scene.CreateObject("GameManager").AddComponent<AreaContext>();
  }
  ~AdsFixture() override {
    unsetenv(nf::ServiceConfig::PathVariable);
    nf::Clock::Reset();
    nf::Log::SetSink(previousSink_);
    nf::Log::SetQuiet(false);
    UserData::ResetForTests();
    nf::Screen::Reset();
  }

  static nf::HouseAdSettings Quick() {
    nf::HouseAdSettings s;
    s.fill = 1.f;
    s.loadLatency = 0.5f;
    s.displayFailure = 0.f;
    s.interstitialCloseDelay = 3.f;
    s.rewardedSeconds = 5;
    return s;
  }

  void WriteConfig() { std::ofstream(configPath_) << config.dump(); }

  // The ad service on "AnalyticController", as MainManager makes it; Start runs on the next frame.
  AdManager& CreateAdManager(nf::HouseAdSettings house = Quick()) {
    WriteConfig();
    AdManager& ads = controller->AddComponent<AdManager>();
    auto mediation = std::make_unique<nf::HouseAdMediation>(scene, house);
    houseAds = mediation.get();
    ads.SetMediation(std::move(mediation));
    return ads;
  }
  // Launch, then wait for the first ads to load.
  AdManager& Launch(nf::HouseAdSettings house = Quick()) {
    AdManager& ads = CreateAdManager(house);
    Run(house.loadLatency + 0.1f);
    return ads;
  }

  void Frame(float dt = Dt) {
    nf::Clock::Advance(dt);
    scene.Frame(dt);
  }
  void Run(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / Dt + 0.5f); i < n; ++i) Frame();
  }
  // Moves the device clock alone (the app in the background, or a wait with no frame).
  void Advance(double seconds) { nf::Clock::Advance(seconds); }
  void SetLastAdClose() {
    UserData::InteruptionTime = DateTime(nf::Clock::UtcNowTicks(), DateTimeKind::Utc).ToBinary();
  }

  nf::GameObject* Shown(const char* name) const { return scene.FindActive(name); }
  bool Press(const char* name) {
    nf::GameObject* obj = scene.FindActive(name);
    return obj && obj->GetComponent<nf::Button>()->Press();
  }
  bool IsShowingAds() const { return AreaContext::Instance()->IsShowingAds; }

  std::vector<std::string> Lines() {
    std::lock_guard lock(logMutex_);
    return lines_;
  }
  std::vector<std::string> LinesStartingWith(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& l : Lines())
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }

  nlohmann::json config;
  nf::Scene scene;
  nf::UiSystem& ui = scene.Service<nf::UiSystem>();
  nf::Input& input = scene.Service<nf::Input>();
  nf::GameObject* controller = &scene.CreateObject("AnalyticController");
  nf::HouseAdMediation* houseAds = nullptr;

 private:
  // Its own folder: a fixed name would be shared with the same test of another build tree.
  nf::test::TempDir folder_{"nf-ads"};
  std::string configPath_ = folder_ / "ads.json";
  std::mutex logMutex_;
  std::vector<std::string> lines_;
  nf::Log::Sink previousSink_;
};
