// The game's button base, clicked by a finger on a canvas and by the console's press.
#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/presentation/ButtonAssistant.h"
#include "tests/presentation/PlayersFixture.h"

namespace presentation::test {
namespace {

// As the title's sound toggle: the setting flips first, so the click is heard only when
// effects come back on.
class SoundToggle : public ButtonAssistant {
 public:
  void OnClick() override {
    UserData::IsMute = !UserData::IsMute.Get();
    ButtonAssistant::OnClick();
  }
};

class ButtonAssistantTest : public PlayersFixture {
 protected:
  void SetUp() override {
    nf::Screen::Set(540, 960);
    PlayersFixture::SetUp();
  }
  void TearDown() override {
    PlayersFixture::TearDown();
    nf::Screen::Reset();
  }
  void OnStart() override {
    scene->Service<nf::UiSystem>();
    nf::GameObject& canvas = scene->CreateObject("Canvas");
    canvas.AddComponent<nf::Canvas>();
    for (const char* name : {"ButtonPlay", "ButtonSound"}) {
      nf::GameObject& obj = scene->CreateObject(name, &canvas.transform());
      nf::RectTransform& rect = nf::RectTransform::Of(obj);
      rect.SetSizeDelta({160.f, 72.f});
      rect.SetAnchoredPosition({0.f, obj.name == "ButtonPlay" ? 0.f : -200.f});
      obj.AddComponent<nf::Sprite>();
      obj.AddComponent<nf::Button>();
    }
    play = &scene->Find("ButtonPlay")->AddComponent<ButtonAssistant>();
    sound = &scene->Find("ButtonSound")->AddComponent<SoundToggle>();
    play->onClick.Subscribe(this, &ButtonAssistantTest::Clicked);
  }
  void Clicked() { ++clicks; }

  // Window pixels: the canvas fills the 540 x 960 window, y down.
  void Tap(nf::Vec2 at) {
    auto& input = scene->Service<nf::Input>();
    input.Queue({nf::TouchEvent::Type::Down, at});
    Run(1);
    input.Queue({nf::TouchEvent::Type::Up, at});
    Run(1);
  }
  int ClicksHeard() const {
    int n = 0;
    for (const Request& r : Plays()) n += r.clip == "Click";
    return n;
  }

  ButtonAssistant* play = nullptr;
  ButtonAssistant* sound = nullptr;
  int clicks = 0;
};

TEST_F(ButtonAssistantTest, FindsItsWidgetsOnItsObject) {
  EXPECT_EQ(play->button.Get(), play->gameObject().GetComponent<nf::Button>());
  EXPECT_EQ(play->sprite.Get(), play->gameObject().GetComponent<nf::Sprite>());
}

TEST_F(ButtonAssistantTest, ATapOrAPressPlaysTheClickAndRaisesOnClickOnce) {
  Tap({270.f, 480.f});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ClicksHeard(), 1);

  Tap({270.f, 100.f});  // on no button
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ClicksHeard(), 1);

  EXPECT_TRUE(play->button->Press());
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(ClicksHeard(), 2);
}

TEST_F(ButtonAssistantTest, AnOverrideThatMutesFirstSilencesItsOwnClick) {
  Tap({270.f, 680.f});
  EXPECT_TRUE(UserData::IsMute.Get());
  EXPECT_EQ(ClicksHeard(), 0);
  Tap({270.f, 680.f});
  EXPECT_FALSE(UserData::IsMute.Get());
  EXPECT_EQ(ClicksHeard(), 1);
  EXPECT_EQ(clicks, 0);  // the other button's event
}

}  // namespace
}  // namespace presentation::test
