// The economy replays from its seed whatever the effects do: the saved values of a session in
// the store street stay the same when a cosmetic effect draws more often, and when a harvest
// happens while another area is on screen.
#include <gtest/gtest.h>

#include <functional>

#include "engine/app/Console.h"
#include "engine/core/Random.h"
#include "game/core/AreaContext.h"
#include "game/farm/TheSeed.h"
#include "tests/flow/GameSceneFixture.h"

namespace flow::test {
namespace {

// An effect that draws three times a frame more than the game's own.
struct CosmeticNoise : nf::Component {
  void Update() override {
    for (int i = 0; i < 3; ++i) nf::Random::Cosmetic().Value();
  }
};

class ReplayTest : public GameSceneFixture {
 protected:
  // A player past the tutorial with the first stall, noodles to sell and more in the barn: the
  // car's drawn loads stock the stall, customers come with drawn looks and pay into the
  // counter. `during` runs once, 10 s in.
  std::string StreetSession(const std::function<void()>& during = [] {}) {
    nf::Random::Seed(5);
    UserData::TutorialIndex = 11;
    UserData::SaveStore(0, StoreData{1, 1, 0, 0, 0, 1});
    UserData::VatMiCuaHang = 200;
    UserData::VatMiKho = 500;
    Launch();
    EXPECT_TRUE(Press("ListButton[3]"));
    RunSeconds(10.f);
    during();
    RunSeconds(50.f);
    scene->ApplicationQuit();
    return nf::Console::Dump(*store);
  }
  // The same player again, from scratch, on a device of its own.
  void Fresh() {
    TearDown();
    store = std::make_shared<nf::MemoryKeyValueStore>();
    SetUp();
  }
};

TEST_F(ReplayTest, ACosmeticEffectThatDrawsMoreLeavesTheEconomyAlone) {
  const std::string plain = StreetSession();
  Fresh();
  const std::string noisy =
      StreetSession([&] { scene->CreateObject("Noise").AddComponent<CosmeticNoise>(); });
  EXPECT_EQ(noisy, plain);
}

TEST_F(ReplayTest, AHarvestDrawsTheSameWhicheverAreaIsOnScreen) {
  const auto harvest = [&](SceneType shown) {
    return [&, shown] {
      TheSeed& plot = scene->CreateObject("TheSeed").AddComponent<TheSeed>();
      plot.NeedIgnoreWatering = true;  // its produce always flies out where it is shown
      AreaContext& area = *AreaContext::Instance();
      const SceneType was = area.sceneType;
      area.sceneType = shown;
      plot.Clearing(FieldType::LuaMi, false);
      area.sceneType = was;
    };
  };
  const std::string onFarm = StreetSession(harvest(SceneType::Farm));
  Fresh();
  const std::string inStore = StreetSession(harvest(SceneType::Store));
  EXPECT_EQ(inStore, onFarm);
}

}  // namespace
}  // namespace flow::test
