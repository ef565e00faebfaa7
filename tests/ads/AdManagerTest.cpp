/*
 * Plays whole ad requests through the ad manager and the house ad mediation in simulated frames,
 * then checks the caller's answers, the game clock, the log and what is on screen. The usual path
 * is to launch the manager through the fixture, run time forward, let a caller subscribe and
 * request, close the ad and compare the answers. An interstitial shows once more than 30 seconds
 * have passed since the last ad closed, so tests that want one run past that first. The later
 * tests read the house ad's art, layout and words directly, and the last group launches with one
 * broken setting at a time.
 */
#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/device/Language.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/ads/HouseAdArt.h"
#include "game/core/DelayMethod.h"
#include "game/core/Texts.h"
#include "tests/ads/AdsFixture.h"

namespace {

using House = nf::HouseAdMediation;

// A caller as the area switch and the ad offers are written: subscribe, request, and
// unsubscribe first thing in the handler.
struct Caller : nf::Behaviour {
  int closes = 0;
  std::vector<bool> rewards;
  void RequestInterstitial() {
    // Subscribe before requesting: a skipped interstitial raises the event inside
    // ShowInterstitial, and a later subscription would miss it.
    AdManager::InterAdClose.Subscribe(this, &Caller::OnClose);
    AdManager::Instance()->ShowInterstitial();
  }
  void RequestReward() {
    // The same order matters here, since with no video ready the answer false arrives inside
    // ShowRewardVideo.
    AdManager::RewardVideoComplete.Subscribe(this, &Caller::OnReward);
    AdManager::Instance()->ShowRewardVideo();
  }
  void OnClose() {
    // Dropping the subscription first ties one request to one answer and lets the next request
    // subscribe afresh.
    AdManager::InterAdClose.Unsubscribe(this, &Caller::OnClose);
    ++closes;
  }
  void OnReward(bool earned) {
    AdManager::RewardVideoComplete.Unsubscribe(this, &Caller::OnReward);
    rewards.push_back(earned);
  }
};

class AdManagerTest : public AdsFixture {
 protected:
  // The base fixture is constructed before this member, so the scene already exists when the
  // caller is added to it.
  Caller& caller = scene.CreateObject("caller").AddComponent<Caller>();
};

TEST_F(AdManagerTest, InterstitialWithinTheCoolDownIsSkippedAndTheCallerGoesOnAtOnce) {
  AdManager& ads = Launch();
  // An ad is ready, so the skip below comes from the cool-down and not from a missing ad.
  ASSERT_TRUE(houseAds->IsInterstitialReady(ads.interAdUnitId));
  Run(10.f);
  caller.RequestInterstitial();
  EXPECT_EQ(caller.closes, 1);  // before ShowInterstitial returned
  EXPECT_FALSE(IsShowingAds());
  EXPECT_EQ(AdManager::InterAdClose.Count(), 0u);
  Frame();
  EXPECT_EQ(Shown(House::InterstitialName), nullptr);
  const auto logged = LinesStartingWith("TotalSecond : ");
  ASSERT_EQ(logged.size(), 1u);
  // The prefix is 14 characters long, and stod stops at the space before the limit, so
  // "TotalSecond : 10.6 30" yields 10.6.
  EXPECT_NEAR(std::stod(logged[0].substr(14)), 10.6, 0.05);
  EXPECT_TRUE(logged[0].ends_with(" 30"));
}

TEST_F(AdManagerTest, TheCoolDownMustBeExceededStrictly) {
  AdManager& ads = Launch();
  // The wait is counted from here, so advancing the clock by 30 gives exactly 30 elapsed seconds.
  // As 30 does not exceed 30, the request is skipped.
  SetLastAdClose();
  Advance(30.0);
  caller.RequestInterstitial();
  EXPECT_EQ(caller.closes, 1);
  EXPECT_EQ(LinesStartingWith("TotalSecond : "), std::vector<std::string>{"TotalSecond : 30 30"});
  // A skip leaves the loaded ad unspent, so the next request can show it.
  EXPECT_TRUE(houseAds->IsInterstitialReady(ads.interAdUnitId));

  Advance(1e-7);  // one tick later
  caller.RequestInterstitial();
  // Still 1 from the skipped request: the second one is answered when its ad closes.
  EXPECT_EQ(caller.closes, 1);
  EXPECT_TRUE(IsShowingAds());
  Frame();
  EXPECT_NE(Shown(House::InterstitialName), nullptr);
}

// Owns the delayed call in the next test. It does nothing by itself; the lambda passed to
// DelayMethod sets the flag.
struct Ticker : nf::Behaviour {
  bool fired = false;
};

TEST_F(AdManagerTest, TheGameStandsStillUnderAnInterstitialUntilItIsClosedByATap) {
  AdManager& ads = Launch();
  Run(31.f);
  Ticker& ticker = scene.CreateObject("ticker").AddComponent<Ticker>();
  // Half a second of game time. The ad stays open for over three real seconds, so a call that ran
  // on real time would fire under it.
  DelayMethod(&ticker, 0.5f, [&] { ticker.fired = true; });
  caller.RequestInterstitial();
  EXPECT_TRUE(IsShowingAds());
  EXPECT_EQ(caller.closes, 0);
  Frame();
  EXPECT_EQ(nf::Time::timeScale(), 0.f);
  ASSERT_NE(Shown(House::InterstitialName), nullptr);
  EXPECT_EQ(Shown(House::InterstitialCloseName), nullptr);  // not closable yet

  // The close button shows after three real seconds, counted down where it will appear.
  const double gameTime = nf::Time::time();
  // Turns a missing countdown into the word "hidden", so that its disappearance can be compared as
  // one more entry in the list.
  const auto countdown = [&] {
    nf::GameObject* shown = Shown(House::InterstitialCountdownName);
    return shown ? shown->GetComponent<nf::Label>()->text : std::string("hidden");
  };
  // The first sample is taken before time runs, then one after each second, which makes four
  // entries.
  std::vector<std::string> counted{countdown()};
  for (int second = 0; second < 3; ++second) {
    Run(1.f);
    counted.push_back(countdown());
  }
  EXPECT_EQ(counted, (std::vector<std::string>{"3", "2", "1", "hidden"}));
  Run(0.1f);
  // Exact equality holds because a time scale of 0 adds nothing to game time, however many frames
  // pass.
  EXPECT_EQ(nf::Time::time(), gameTime);
  EXPECT_FALSE(ticker.fired);
  EXPECT_EQ(caller.closes, 0);
  nf::GameObject* close = Shown(House::InterstitialCloseName);
  ASSERT_NE(close, nullptr);

  // Corners 0 and 2 are diagonal opposites, so their average is the middle of the button, where
  // the tap goes.
  const auto corners = close->GetComponent<nf::RectTransform>()->WindowCorners(540, 960);
  const nf::Vec2 at = (corners[0] + corners[2]) * 0.5f;
  input.Queue({nf::TouchEvent::Type::Down, at});
  input.Queue({nf::TouchEvent::Type::Up, at});
  Frame();
  Frame();  // the up is seen here, and the SDK reports the close on the next frame
  // The ad leaves the screen one frame before the caller hears of it.
  EXPECT_EQ(caller.closes, 0);
  EXPECT_EQ(Shown(House::InterstitialName), nullptr);
  Frame();
  EXPECT_EQ(caller.closes, 1);
  EXPECT_EQ(nf::Time::timeScale(), 1.f);
  // The close stamps the current time as the start of the next cool-down. It is read back before
  // another frame runs, so the ticks match exactly.
  EXPECT_EQ(DateTime::FromBinary(UserData::InteruptionTime)->Ticks(), nf::Clock::UtcNowTicks());

  // IsShowingAds stays one second of game time after the close; the delayed call goes on.
  Run(0.6f);
  EXPECT_TRUE(ticker.fired);
  EXPECT_TRUE(IsShowingAds());
  // Together with the 0.6 above this makes 1.05 seconds, just past the one-second hold.
  Run(0.45f);
  EXPECT_FALSE(IsShowingAds());
  EXPECT_TRUE(houseAds->IsInterstitialReady(ads.interAdUnitId));  // the next one is loaded
}

TEST_F(AdManagerTest, RewardIsEarnedOnlyByWatchingToTheEnd) {
  AdManager& ads = Launch();
  struct Case {
    const char* name;
    float watch;  // real seconds before the player closes it
    bool earned;
  };
  // The third case repeats the first to show that an early close does not spoil the next video.
  for (const Case& c : {Case{"closed after the reward", 5.2f, true},
                        Case{"closed early", 2.5f, false}, Case{"watched again", 5.2f, true}}) {
    SCOPED_TRACE(c.name);
    // Emptied so that the comparison below sees this round's answer alone.
    caller.rewards.clear();
    ASSERT_TRUE(houseAds->IsRewardedAdReady(ads.rewardAdUnitId));
    EXPECT_FALSE(ads.canGetReward);
    caller.RequestReward();
    EXPECT_TRUE(IsShowingAds());
    Frame();
    EXPECT_EQ(nf::Time::timeScale(), 1.f);  // a rewarded video leaves the game running
    auto* countdown = scene.FindActive(House::RewardedCountdownName);
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->GetComponent<nf::Label>()->text, "5");
    Run(c.watch);
    // After 2.5 of the 5 seconds, 2.5 remain and the label shows them rounded up to 3. After 5.2
    // seconds the count is over.
    EXPECT_EQ(countdown->GetComponent<nf::Label>()->text, c.earned ? "Reward earned" : "3");
    // Unlike the interstitial, a rewarded video can be closed before its countdown ends, at the
    // cost of the reward.
    ASSERT_TRUE(Press(House::RewardedCloseName));
    Frame();
    EXPECT_EQ(caller.rewards, std::vector<bool>{c.earned});
    EXPECT_FALSE(ads.canGetReward);
    // Outlasts the one-second hold, and the next round expects a fresh video to be loaded by then.
    Run(1.1f);
    EXPECT_FALSE(IsShowingAds());
  }
}

TEST_F(AdManagerTest, WithNoRewardedVideoReadyTheCallerIsToldFalseAtOnce) {
  // Launch is avoided because it would leave a video ready.
  CreateAdManager();
  Frame();  // started, nothing loaded yet
  caller.RequestReward();
  EXPECT_EQ(caller.rewards, std::vector<bool>{false});
  EXPECT_FALSE(IsShowingAds());
}

TEST_F(AdManagerTest, ARewardedVideoRestartsTheInterstitialCoolDown) {
  Launch();
  Run(40.f);
  caller.RequestReward();
  Run(5.5f);
  ASSERT_TRUE(Press(House::RewardedCloseName));
  // More than 60 seconds have passed since the launch but only about 20 since the video closed, so
  // the request is skipped. The 10.5 seconds that follow bring the wait to about 30.5, and the
  // next request shows its ad.
  Run(20.f);
  caller.RequestInterstitial();
  EXPECT_EQ(caller.closes, 1);
  Run(10.5f);
  caller.RequestInterstitial();
  EXPECT_TRUE(IsShowingAds());
  EXPECT_EQ(caller.closes, 1);
}

TEST_F(AdManagerTest, LoadFailuresRetryAfterGrowingDelaysOfGameTime) {
  nf::HouseAdSettings house = Quick();
  // No load finds an ad, and with no latency the gaps between failures are the retry delays alone.
  house.fill = 0.f;
  house.loadLatency = 0.f;
  AdManager& ads = CreateAdManager(house);
  std::vector<double> inter, reward;
  // Subscribed before the first frame runs, so that the first failure is recorded too.
  houseAds->interstitial.OnAdLoadFailed.Subscribe(
      this, &inter, [&](const std::string&, const auto&) { inter.push_back(nf::Time::time()); });
  houseAds->rewarded.OnAdLoadFailed.Subscribe(
      this, &reward, [&](const std::string&, const auto&) { reward.push_back(nf::Time::time()); });
  // The delays double up to 64 and add up to 190 seconds. The first failure and seven retries make
  // eight, and the next retry would come 64 seconds after the last.
  Run(2.f + 4 + 8 + 16 + 32 + 64 + 64 + 1);
  EXPECT_EQ(ads.interCount, 8);
  EXPECT_EQ(ads.rewardCount, 8);
  for (const auto* times : {&inter, &reward}) {
    // Must stop the test on a mismatch, because the loop below reads entries up to index 7.
    ASSERT_EQ(times->size(), 8u);
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (size_t i = 0; i < 7; ++i)
      EXPECT_NEAR((*times)[i + 1] - (*times)[i], expected[i], 2.5 * Dt)
          << "after failure " << i + 1;
  }
  // Retries wait on game time: under a time scale of 0 none comes.
  scene.clock.timeScale = 0.f;
  // Longer than the 64-second delay, so a retry counted in real time would raise the count to 9.
  Run(70.f);
  EXPECT_EQ(ads.interCount, 8);
}

TEST_F(AdManagerTest, DisplayFailureReloadsAndFinishesNoRequest) {
  nf::HouseAdSettings house = Quick();
  // Ads still load but fail when they are shown, so both requests below get past the readiness
  // check.
  house.displayFailure = 1.f;
  AdManager& ads = Launch(house);
  Run(31.f);
  caller.RequestInterstitial();
  caller.RequestReward();
  Frame();
  // An interstitial that failed to show must not leave the game frozen.
  EXPECT_EQ(nf::Time::timeScale(), 1.f);
  EXPECT_EQ(Shown(House::InterstitialName), nullptr);
  EXPECT_EQ(Shown(House::RewardedName), nullptr);
  // One load latency plus a margin, enough for both replacements to arrive.
  Run(house.loadLatency + 0.1f);
  EXPECT_TRUE(houseAds->IsInterstitialReady(ads.interAdUnitId));
  EXPECT_TRUE(houseAds->IsRewardedAdReady(ads.rewardAdUnitId));
  EXPECT_EQ(caller.closes, 0);
  EXPECT_TRUE(caller.rewards.empty());
  EXPECT_TRUE(IsShowingAds());  // until a later ad closes
}

TEST_F(AdManagerTest, BannerIsAWhiteAdaptiveStripAtTheBottomShownOnRequest) {
  AdManager& ads = Launch();
  EXPECT_EQ(houseAds->userId(), "USER_ID");
  ASSERT_EQ(Shown(House::BannerName), nullptr);  // hidden until the launch cover goes
  ads.ShowBanner(true);
  nf::GameObject* banner = Shown(House::BannerName);
  ASSERT_NE(banner, nullptr);
  nf::GameObject& strip = banner->transform().children().front()->gameObject();
  EXPECT_EQ(strip.GetComponent<nf::Sprite>()->color, (nf::Color{1.f, 1.f, 1.f, 1.f}));
  const auto corners = strip.GetComponent<nf::RectTransform>()->WindowCorners(540, 960);
  EXPECT_NEAR(corners[0].x, 0.f, 0.01f);
  // Window y grows downward: the bottom edge is at 960 and the strip's top lies at 960 minus its
  // height.
  EXPECT_NEAR(corners[0].y, 960.f, 0.01f);  // bottom-left corner on the bottom edge
  EXPECT_NEAR(corners[2].x, 540.f, 0.01f);
  EXPECT_NEAR(corners[2].y, 960.f - House::AdaptiveBannerHeight, 0.01f);
  ads.ShowBanner(false);
  EXPECT_EQ(Shown(House::BannerName), nullptr);
  EXPECT_EQ(LinesStartingWith("show rectangle "),
            (std::vector<std::string>{"show rectangle True", "show rectangle False"}));
}

TEST_F(AdManagerTest, HouseAdArtIsAnOpaqueCardWithClearCorners) {
  Launch();
  // Runs the sprite's painter and reads its pixels directly, so nothing has to be drawn on screen.
  const nf::Image panel = nf::SpriteLibrary::Paint(nf::SpriteLibrary::Find("house_ad_panel"));
  EXPECT_EQ(panel.At(0, 0).a, 0.f);
  EXPECT_EQ(panel.At(panel.width() / 2, panel.height() / 2).a, 1.f);
  const nf::Image close = nf::SpriteLibrary::Paint(nf::SpriteLibrary::Find("house_ad_close"));
  EXPECT_EQ(close.At(close.width() / 2, close.height() / 2), (nf::Color{1.f, 1.f, 1.f, 1.f}));
}

TEST_F(AdManagerTest, TheGamesHouseAdBringsItsTitleTaglineAndBowl) {
  // Built without the manager, so the creative is tested apart from requests and cool-downs.
  House house(scene, Quick(), NoodlefarmHouseAd());
  house.CreateBanner("b", nf::AdMediation::BannerPosition::BottomCenter);
  const auto label = [&](const char* name) { return scene.Find(name)->GetComponent<nf::Label>(); };
  EXPECT_EQ(label("title")->text, "noodlefarm");
  EXPECT_EQ(label("tagline")->text, Texts::HouseAdTagline.Get());
  EXPECT_EQ(label("bannerTitle")->text, "noodlefarm");
  EXPECT_EQ(label("bannerTagline")->text, Texts::HouseAdTagline.Get());
  EXPECT_EQ(label("bannerAction")->text, Texts::HouseAdAction.Get());
  EXPECT_EQ(scene.Find("panel")->GetComponent<nf::Sprite>()->spriteName, "house_ad_noodles");
  // The bowl's red where the plain card is orange, on the panel and in the banner's icon.
  const nf::Image art = nf::SpriteLibrary::Paint(nf::SpriteLibrary::Find("house_ad_noodles"));
  // Sample points are given in design units and scaled to the painted size: at a unit of 2, the
  // point (230, 520) is read at pixel (460, 1040).
  const float unit = art.unit();
  const nf::Color bowl = art.At(static_cast<int>(230 * unit), static_cast<int>(520 * unit));
  // Red must be more than twice green: 0.8 against 0.2 passes, while an orange of 1.0 against 0.6
  // does not.
  EXPECT_GT(bowl.r, 2.f * bowl.g);
  EXPECT_EQ(scene.Find("art")->GetComponent<nf::Sprite>()->spriteName, "house_ad_noodles_banner");
  const nf::Image banner =
      nf::SpriteLibrary::Paint(nf::SpriteLibrary::Find("house_ad_noodles_banner"));
  const nf::Color icon =
      banner.At(static_cast<int>(40 * banner.unit()), static_cast<int>(62 * banner.unit()));
  EXPECT_GT(icon.r, 2.f * icon.g);
}

// The banner keeps its layout at either height: its creative is scaled into the strip, centred.
TEST_F(AdManagerTest, TheBannersCreativeFillsTheStripAtEitherHeight) {
  House house(scene, Quick(), NoodlefarmHouseAd());
  house.CreateBanner("b", nf::AdMediation::BannerPosition::BottomCenter);
  house.ShowBanner("b");
  for (const auto& [adaptive, height] :
       {std::pair{"false", House::FixedBannerHeight}, {"true", House::AdaptiveBannerHeight}}) {
    SCOPED_TRACE(adaptive);
    // The height is switched on a banner that is already showing, so the layout has to follow at
    // once.
    house.SetBannerExtraParameter("b", "adaptive_banner", adaptive);
    const auto corners = [&](const char* name) {
      return scene.Find(name)->GetComponent<nf::RectTransform>()->WindowCorners(540, 960);
    };
    const auto art = corners("art");
    EXPECT_NEAR(art[0].y, 960.f, 0.01f);
    EXPECT_NEAR(art[2].y, 960.f - height, 0.01f);
    // Width shrinks in step with height, which keeps the proportions; at the adaptive height the
    // creative spans the full 540.
    EXPECT_NEAR(art[2].x - art[0].x, 540.f * height / House::AdaptiveBannerHeight, 0.01f);
    // Left and right edges that add up to 540 mean it is centred: a creative 432 wide would run
    // from 54 to 486.
    EXPECT_NEAR(art[0].x + art[2].x, 540.f, 0.01f);
    // The button lies inside the strip, right of the texts.
    const auto action = corners("bannerAction"), title = corners("bannerTitle");
    // Corner 0 holds the left and bottom edges, corner 2 the right and top, so this compares the
    // button's left edge with the title's right.
    EXPECT_GT(action[0].x, title[2].x);
    EXPECT_LT(action[2].x, 540.f);
    EXPECT_LT(action[0].y, 960.f);
    EXPECT_GT(action[2].y, 960.f - height);
  }
}

// What the ad surfaces and the notices' buttons say is in the player's language, not English.
TEST_F(AdManagerTest, TheHouseAdsWordsAndOkAreInThePlayersLanguage) {
  for (const char* lang : {"ja", "zh"}) {
    SCOPED_TRACE(lang);
    nf::Language::Override(lang);
    // Built after the language is switched, so that its words are taken in that language.
    const nf::HouseAdCreative ad = NoodlefarmHouseAd();
    for (const std::string& words :
         {ad.tagline, ad.callToAction, ad.rewardEarned, std::string(Texts::Ok.Get())}) {
      EXPECT_TRUE(std::none_of(words.begin(), words.end(), [](char c) { return std::isalpha(c); }))
          << words;
    }
  }
  nf::Language::Override("");
}

struct BadSetting {
  const char* name;
  const char* key;
  nlohmann::json value;  // null removes the setting
};
// GoogleTest finds this overload by the argument's type and prints the row's name instead of its
// raw bytes.
void PrintTo(const BadSetting& c, std::ostream* os) { *os << c.name; }

class BadAdSettings : public AdManagerTest, public ::testing::WithParamInterface<BadSetting> {};

TEST_P(BadAdSettings, MeanNoAdsAndNoSecretInTheLog) {
  const BadSetting& c = GetParam();
  // The setting has to be changed before Launch creates the manager.
  if (c.value.is_null())
    config["ads"].erase(c.key);
  else
    config["ads"][c.key] = c.value;
  AdManager& ads = Launch();
  // Past the cool-down, so the immediate close below comes from the ads being off.
  Run(31.f);
  caller.RequestInterstitial();
  caller.RequestReward();
  ads.ShowBanner(true);
  // Both callers are answered without a frame being run, so the game goes on without ads.
  EXPECT_EQ(caller.closes, 1);
  EXPECT_EQ(caller.rewards, std::vector<bool>{false});
  EXPECT_FALSE(IsShowingAds());
  EXPECT_EQ(Shown(House::BannerName), nullptr);
  const auto lines = Lines();
  const std::string expected =
      std::string("ads.") + c.key + " is missing or malformed; ads are off";
  // Exactly one line names the bad setting, however many requests follow.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), expected), 1);
  // Rows that remove a setting have no text to look for; for the others the whole value must be
  // absent from the log.
  if (c.value.is_string()) {
    for (const auto& l : lines)
      EXPECT_EQ(l.find(c.value.get<std::string>()), std::string::npos) << l;
  }
}

// A row breaks one setting. One unit id has 16 characters, some of them not hex digits, and
// another has 17 that are, so alphabet and length are tested apart. The row's name becomes part of
// the test's name, so it must be unique and free of spaces and dashes.
INSTANTIATE_TEST_SUITE_P(
    AdManagerTest, BadAdSettings,
    ::testing::Values(BadSetting{"KeyWithADash", "sdkKey", std::string(85, 'S') + "-"},
                      BadSetting{"ShortKey", "sdkKey", std::string(85, 'Q')},
                      BadSetting{"MissingKey", "sdkKey", nullptr},
                      BadSetting{"UnitIdNotHex", "interAdUnitId", "00000000SECRET00"},
                      BadSetting{"UnitIdTooLong", "rewardAdUnitId", "0123456789abcdef0"},
                      BadSetting{"MissingUnitId", "bannerAdUnitId", nullptr},
                      BadSetting{"UserIdWithSpaces", "userId", "USER ID SECRET"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
