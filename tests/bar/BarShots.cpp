// Renders a bowl in the noodle bar offscreen into <temp>/noodlefarm-bar-<lang>-*.png, one picture
// for each of the seven steps and the review, in both language sets, and the guided first bowl's
// hints. Not a test: it shows, for a look when changing the bar.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/device/Language.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "game/bar/Brothery.h"
#include "game/bar/NguyenLieu.h"
#include "game/bar/Step3.h"
#include "game/bar/Step5.h"
#include "game/core/UserData.h"
#include "scene/GameScene.h"
#include "tests/support/OffscreenView.h"

namespace {

using nf::TouchEvent;
using nf::Vec2;

// Plays the scene by queueing touches and then running frames, since a touch has no effect until
// the scene runs. It keeps references to the scene and the view, so both must outlive it.
class Player {
 public:
  Player(nf::Scene& s, nf::test::OffscreenView& view, std::string prefix)
      : s_(s), view_(view), prefix_(std::move(prefix)) {}

  // Time is turned into whole frames at 60 a second, and the added half rounds to the nearest:
  // 0.55 s runs 33 frames and 1/60 s runs one.
  void Seconds(float t) { nf::test::OffscreenView::Run(s_, static_cast<int>(t * 60.f + 0.5f)); }
  void Shot(const std::string& name) { view_.Show(s_, prefix_ + name); }
  Vec2 OnScreen(nf::Vec3 world) const {
    const nf::Vec3 p = nf::Camera::Main(s_)->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  Vec2 OnScreen(const std::string& name) const {
    return OnScreen(s_.Find(name)->transform().position());
  }
  void Touch(TouchEvent::Type type, Vec2 at) { s_.Service<nf::Input>().Queue({type, at}); }
  // A frame runs between the press and the release, so the scene sees them as two separate events.
  void Tap(Vec2 at) {
    Touch(TouchEvent::Type::Down, at);
    Seconds(1.f / 60.f);
    Touch(TouchEvent::Type::Up, at);
    Seconds(1.f / 60.f);
  }
  void Press(const std::string& name) {
    s_.Find(name)->GetComponent<nf::Button>()->Press();
    Seconds(1.f / 60.f);
  }
  // Finds a piece only on the page now showing, judged by its screen position between 40 and 500
  // pixels across. The result is null when the kind is on another page or absent, so callers turn
  // the pages themselves.
  nf::GameObject* Piece(FieldType kind) {
    for (nf::GameObject* o : s_.FindAll("NguyenLieu")) {
      auto* piece = o->GetComponent<NguyenLieu>();
      const Vec2 at = OnScreen(o->transform().position());
      if (piece && piece->fruitType == kind && o->activeInHierarchy() && at.x > 40 && at.x < 500)
        return o;
    }
    return nullptr;
  }
  void Drop(nf::GameObject& piece) {
    const Vec2 from = OnScreen(piece.transform().position());
    const Vec2 to = OnScreen(s_.Find("tomiParrent")->transform().position() +
                             nf::Vec3(0.3f, Step5::kHoldHeight, -0.5f));
    Touch(TouchEvent::Type::Down, from);
    // The piece is held still before it is dragged. The six moves that follow take one frame each,
    // the third reaching the halfway point, so the piece travels instead of jumping.
    Seconds(0.3f);
    for (int i = 1; i <= 6; ++i) {
      Touch(TouchEvent::Type::Move, from + (to - from) * (static_cast<float>(i) / 6.f));
      Seconds(1.f / 60.f);
    }
    Touch(TouchEvent::Type::Up, to);
    Seconds(0.6f);
  }

 private:
  nf::Scene& s_;
  nf::test::OffscreenView& view_;
  std::string prefix_;
};

// Language, store, levels and unlocks are all static state, so they are set before the scene is
// built and the order is drawn from them.
void Bowl(nf::test::OffscreenView& view, const char* lang, int barTutorialStep) {
  nf::Language::Override(lang);
  UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
  UserData::TutorialIndex = 12;
  UserData::TutorialBarIndex = barTutorialStep;
  UserData::GameLevel = 5;
  for (FieldType k : {FieldType::Gia, FieldType::BapCai, FieldType::ThitHeo, FieldType::SuaBo})
    UserData::SetValueKey("KEY_Fruit_{0}_Unlocked", static_cast<int32_t>(k), 1);
  // A fixed seed before the scene is built keeps the order the same from run to run, so pictures
  // can be compared.
  nf::Random::Seed(7);
  auto scene = std::make_unique<nf::Scene>();
  nf::Scene& s = *scene;
  BuildGameScene(s);
  Player p(s, view, std::string("bar-") + lang + (barTutorialStep < 5 ? "-guided-" : "-"));
  p.Seconds(0.5f);
  p.Press("TitleButtonPlay");
  p.Seconds(0.5f);
  p.Press("ButtonGoToBar");
  Brothery& bar = *Brothery::Instance();
  p.Seconds(1.f);
  p.Shot("1-soup");
  p.Tap(p.OnScreen("NoiSup[" + std::to_string(bar.SoupWantId) + "]"));
  // The two waits add up to 5 s, enough for the soup step to end by itself; the picture is taken
  // partway through.
  p.Seconds(2.7f);
  p.Shot("1-pour");
  p.Seconds(2.3f);
  p.Tap(p.OnScreen("VatMiTrenBan[" + std::to_string(bar.SizeWantId) + "]"));
  p.Seconds(0.5f);
  p.Shot("2-size");
  p.Seconds(2.2f);
  // The first tap on this open spot sets the needle going and the second, after the picture, stops
  // it.
  p.Tap({270, 600});
  p.Seconds(1.8f);
  p.Shot("3-boil");
  p.Tap({270, 600});
  p.Seconds(3.f);
  for (int i = 0; i < 3; ++i) {
    p.Tap({270, 600});
    p.Seconds(0.55f);
  }
  // The fourth tap stands outside the loop so that the picture comes 0.1 s after it, not after the
  // full pause.
  p.Tap({270, 600});
  p.Seconds(0.1f);
  p.Shot("4-drain");
  p.Seconds(4.f);
  p.Shot("5-toppings");
  // A copy is needed because the bar takes a kind off its own list once the piece is placed, which
  // would upset the loop.
  const std::vector<FieldType> wanted = bar.TopingWantListId;
  for (FieldType kind : wanted) {
    for (int page = 0; page < 3 && !p.Piece(kind); ++page) {
      p.Press("rightArrow");
      p.Seconds(0.3f);
    }
    if (nf::GameObject* piece = p.Piece(kind)) p.Drop(*piece);
    // Two turns back undo the turns the search may have made, so the next kind is again looked for
    // from the left.
    for (int page = 0; page < 2; ++page) p.Press("leftArrow"), p.Seconds(0.3f);
  }
  // Only the page now showing is searched, so nothing is dropped if the piece is not on it.
  if (nf::GameObject* extra = p.Piece(FieldType::ThitHeo)) p.Drop(*extra);
  p.Shot("5-placed");
  p.Press("ButtonNguyenLieuDone");
  p.Seconds(0.5f);
  p.Shot("6-decor");
  // DecorWantId counts from 0 and the bottles from B1. It is read before the bottle is used,
  // because using the wanted one overwrites it.
  const int bottle = bar.DecorWantId + 1;
  const Vec2 at = p.OnScreen("B" + std::to_string(bottle));
  const Vec2 overBowl = p.OnScreen(s.Find("tomiParrent")->transform().position());
  p.Touch(TouchEvent::Type::Down, at);
  p.Seconds(0.5f);
  for (int i = 1; i <= 20; ++i) {
    p.Touch(TouchEvent::Type::Move, at + (overBowl - at) * (static_cast<float>(i) / 20.f));
    p.Seconds(1.f / 30.f);
  }
  // The finger stays down until after the picture, so the bottle is still held over the bowl in
  // it.
  p.Seconds(0.6f);
  p.Shot("6-sprinkle");
  p.Touch(TouchEvent::Type::Up, overBowl);
  p.Seconds(0.3f);
  p.Press("ButtonDecorDone");
  p.Seconds(2.5f);
  p.Shot("7-serve");
  p.Seconds(4.5f);
  p.Shot("8-review");
  // The scene goes before the next call builds another, and the empty override then ends the
  // forced language.
  scene.reset();
  nf::Language::Override("");
}

}  // namespace

int main() {
  nf::Log::SetQuiet(true);
  nf::test::OffscreenView view;
  // Without a working offscreen view there is nothing to draw, so the program ends with an error
  // code.
  if (!view.ok()) return 1;
  Bowl(view, "zh", 5);
  Bowl(view, "ja", 5);
  // A tutorial step below 5 puts "guided" in the file names, so these pictures do not overwrite
  // those of the first zh bowl.
  Bowl(view, "zh", 1);
  return 0;
}
