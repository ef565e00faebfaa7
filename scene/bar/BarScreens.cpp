// The bar's layer of the interface: the quit button and sign, the recipe card down the left,
// the boil dial and its prompts, the drain clock and gauge, the Done buttons and case arrows,
// and the review card over the lower half, so the customer's reaction shows above it.
#include <array>
#include <string>

#include "engine/timing/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/bar/Brothery.h"
#include "game/bar/CaseManager.h"
#include "game/bar/CookAnimator.h"
#include "game/bar/FoodReview.h"
#include "game/bar/RecipeItem.h"
#include "game/bar/Step3.h"
#include "game/bar/Step4.h"
#include "game/bar/Step5.h"
#include "game/bar/Step6.h"
#include "game/bar/Step7.h"
#include "game/core/Texts.h"
#include "game/flow/GameManager.h"
#include "scene/bar/BarParts.h"
#include "scene/kit/PopupKit.h"
#include "scene/kit/SceneKit.h"

using nf::Vec2;

namespace {

// Anchors are fractions of the parent with y growing upwards, so offsets from the top run negative
// (the sign sits at -130) and offsets from the bottom run positive (the prompts at 170).
const Vec2 kTop(0.5f, 1.f), kBottom(0.5f, 0.f), kCentre(0.5f), kTopLeft(0.f, 1.f);
const nf::Color kCream = Hex(0xFFF6E0);

// Hands back the object it was given, so a caller can hide a widget and keep its address in one
// assignment. The object stays hidden until whoever receives it switches it on.
nf::GameObject& Hidden(nf::GameObject& o) {
  o.SetActive(false);
  return o;
}

// Gives the label component rather than its object, for callers that go on to store or restyle the
// text. The lookup is dereferenced at once, so it relies on Text putting a label on the object it
// makes.
nf::Label& Caption(nf::Scene& s, const std::string& name, nf::Transform& parent, Vec2 at, Vec2 size,
                   const std::string& text, float fontSize, nf::Color color, float outline = 0.f,
                   nf::Color outlineColor = {}) {
  return *Text(s, name, parent, at, size, text, fontSize, color, outline, outlineColor)
              .GetComponent<nf::Label>();
}

void QuitButtonAndSign(BarParts& p) {
  nf::Scene& s = p.scene;
  nf::GameObject& sign = Widget(s, "BarSign", p.screen, kTop, Vec2(0, -130), Vec2(260, 64));
  AddSprite(sign, "btn_orange").raycastTarget = false;
  Caption(s, "Text", sign.transform(), Vec2(0, 4), Vec2(250, 56), Texts::BarSign.Get(), 34,
          nf::Color{}, 3, Hex(0x6E3503));
  nf::GameObject& quit = ButtonWidget(s, "ButtonQuitBar", p.screen, kTopLeft, Vec2(64, -140),
                                      Vec2(72, 72), "btn_close");
  // The click goes straight to the game manager. The bar and the serve step get only the button
  // object, so either can show or hide it.
  quit.GetComponent<nf::Button>()->onClick.Subscribe(&p.gameManager,
                                                     &GameManager::OnButtonQuitBarClick);
  p.bar.ButtonQuitBar = &quit;
  p.serve->buttonQuitBar = &quit;
}

// One line of the card; its place is where RecipeItem's rest position lands it.
RecipeItem& RecipeLine(nf::Scene& s, nf::Transform& card, int index, float y, float height) {
  const std::string name = "RecipeList[" + std::to_string(index) + "]";
  const nf::Vec3 rest = RecipeItem::kRestPosition;
  // The slot cancels the rest position: it stands at (-rest.x, y - rest.y) and the line inside it
  // at rest, so the two add up to (0, y) on the card. It has no size, so its centre is that very
  // point. A new rest position therefore moves no line on the card.
  nf::GameObject& slot =
      Widget(s, name + "Slot", card, kTop, Vec2(-rest.x, y - rest.y), Vec2(0, 0));
  nf::GameObject& line =
      Widget(s, name, slot.transform(), kCentre, Vec2(rest.x, rest.y), Vec2(176, height));
  line.AddComponent<nf::CanvasGroup>();
  nf::GameObject& frame =
      Widget(s, name + "Frame", line.transform(), kCentre, Vec2(0), Vec2(176, height));
  // The frame follows the line's rectangle, so the tall fourth line needs no frame of its own
  // size.
  nf::RectTransform::Of(frame).Stretch();
  auto& item = line.AddComponent<RecipeItem>();
  item.mainFrame = &AddSprite(frame, "bar_line", Hex(0xFFE7B8));
  item.mainFrame->raycastTarget = false;
  // The title hangs 2 units under the top edge and the text takes the rest. For a height of 52 the
  // title is centred at 12 and spans 0 to 24, while the text is 26 high around -11 and spans -24
  // to 2. Both start empty.
  item.recipeTitle = &Caption(s, name + "Title", line.transform(), Vec2(0, height * 0.5f - 14),
                              Vec2(168, 24), "", 18, Hex(0x9A6A3A));
  item.recipeText = &Caption(s, name + "Text", line.transform(), Vec2(0, -11),
                             Vec2(168, height - 26), "", 23, kInk);
  item.recipeText->lineSpacing = 0.95f;
  return item;
}

void RecipeCard(BarParts& p) {
  nf::Scene& s = p.scene;
  nf::GameObject& card = Widget(s, "RecipeUI", p.screen, kTopLeft, Vec2(106, -392), Vec2(196, 410));
  AddSprite(card, "bar_card").raycastTarget = false;
  Caption(s, "title", card.transform(), Vec2(0, 186), Vec2(180, 30), Texts::OrderTitle.Get(), 22,
          Hex(0x6E4A2C));
  // The fourth line is the tall one. With gaps of 6 the five lines run from -42 down to -394,
  // which leaves 16 units of the 410 high card below them; a taller line has to fit in that.
  const std::array<float, 5> heights = {52, 52, 52, 120, 52};
  float y = -42.f;
  for (int i = 0; i < 5; ++i) {
    const float h = heights[static_cast<size_t>(i)];
    // Here y is the top edge of the next line, while RecipeLine wants the centre: the first goes
    // to -42 - 26 = -68, the fourth to -216 - 60 = -276. Lines are appended in order, so the place
    // in RecipeList matches the index in the name.
    p.bar.RecipeList.emplace_back(&RecipeLine(s, card.transform(), i, y - h * 0.5f, h));
    y -= h + 6.f;
  }
  p.bar.RecipeUI = &card;
}

// Builds a prompt that swells to 1.08 and back, half a second each way, in an endless loop. It is
// returned hidden. Each prompt made here takes the same spot above the bottom edge, so two shown
// at once would overlap.
nf::GameObject& Prompt(nf::Scene& s, const std::string& name, nf::Transform& parent,
                       const LocalText& text) {
  nf::GameObject& o = Widget(s, name, parent, kBottom, Vec2(0, 170), Vec2(480, 70));
  AddLabel(o, text.Get(), 38, nf::Color{}, 4, Hex(0x6E3503));
  nf::Tween::Scale(o, nf::Vec3(1.08f), 0.5f)
      ->SetEase(nf::Ease::InOutSine)
      ->SetLoops(-1, nf::LoopType::Yoyo);
  return Hidden(o);
}

// Builds the dial, needle and zone names as one tree and hands it to the boil step. Hiding the
// dial hides everything on it, but the two prompts hang from the screen and are switched on their
// own.
void BoilDial(BarParts& p) {
  nf::Scene& s = p.scene;
  Step3& boil = *p.boil;
  nf::GameObject& dial = Widget(s, "progressUI", p.screen, kTop, Vec2(120, -250), Vec2(220, 220));
  AddSprite(dial, "bar_dial").raycastTarget = false;
  nf::GameObject& needle =
      Widget(s, "kimProgress", dial.transform(), kCentre, Vec2(0), Vec2(20, 96));
  // The needle turns about a point 5% up its length, 4.8 of 96 units. The position is set again
  // after the pivot so that this point, not the needle's middle, lies on the dial's centre.
  nf::RectTransform::Of(needle).SetPivot(Vec2(0.5f, 0.05f));
  nf::RectTransform::Of(needle).SetAnchoredPosition(Vec2(0));
  AddSprite(needle, "bar_needle").raycastTarget = false;
  // The zones' names round the dial, at each zone's middle (counter-clockwise from the top).
  constexpr std::array<float, 4> middles = {340.f, 290.f, 195.f, 65.f};
  // Names and angles go by the same index, and the order runs backwards round the dial: index 0 is
  // the zone from 320 to 360 degrees, index 3 the one from 0 to 130. These middles must follow the
  // zones in PaintDial if those change.
  for (size_t i = 0; i < middles.size(); ++i) {
    const float a = middles[i] * 3.14159265f / 180.f;
    // Sine is negated because counter-clockwise from the top goes left first. For 65 degrees this
    // gives about (-67, 31), left and above the centre. The radius of 74 is about the middle of
    // the painted band, which runs from 52 to 94.
    const Vec2 at(-std::sin(a) * 74.f, std::cos(a) * 74.f);
    Caption(s, "zone", dial.transform(), at, Vec2(90, 26), Texts::BoilNames[i].Get(), 17,
            Hex(0x3B2414), 2.f, kCream);
  }
  boil.progressUI = &Hidden(dial);
  boil.kimNeedle = &needle;
  boil.tapToStart = &Prompt(s, "tapToStart", p.screen, Texts::TapToBoil);
  boil.tapToStop = &Prompt(s, "tapToStop", p.screen, Texts::TapToStop);
  // The prompts ask for a tap on the kitchen, off the widgets: on the boiler.
  if (nf::Transform* boiler = boil.transform().Find("boiler")) {
    // A kitchen without a boiler still gets both prompts, only without the hint that ties them to
    // a place to tap.
    TapHint(*boil.tapToStart, boiler->gameObject());
    TapHint(*boil.tapToStop, boiler->gameObject());
  }
}

// Hangs the clock, gauge and prompt from one object, so the drain step shows or hides them
// together. The ring also has a handle of its own.
void DrainGauge(BarParts& p) {
  nf::Scene& s = p.scene;
  Step4& drain = *p.drain;
  nf::GameObject& ui = Widget(s, "ProgressUI", p.screen, kCentre, Vec2(150, 130), Vec2(300, 220));
  nf::GameObject& ring =
      Widget(s, "efffectScale", ui.transform(), kCentre, Vec2(0, 0), Vec2(150, 150));
  AddSprite(ring, "ring", Hex(0xFF5D00)).raycastTarget = false;
  nf::GameObject& clock =
      Widget(s, "clockSprite", ui.transform(), kCentre, Vec2(0, 0), Vec2(120, 120));
  drain.clockSprite = &AddSprite(clock, "bar_clock");
  drain.clockSprite->raycastTarget = false;
  nf::GameObject& hand =
      Widget(s, "kimProgress", clock.transform(), kCentre, Vec2(0, 4), Vec2(10, 44));
  // As with the boil needle, the position is repeated after the pivot so that the hand turns about
  // the point 4 units above the clock's middle.
  nf::RectTransform::Of(hand).SetPivot(Vec2(0.5f, 0.1f));
  nf::RectTransform::Of(hand).SetAnchoredPosition(Vec2(0, 4));
  // The hand is painted white, so this tint gives it its dark colour.
  drain.kimSprite = &AddSprite(hand, "bar_clock_needle", Hex(0x3B2414));
  drain.kimSprite->raycastTarget = false;
  drain.kimNeedle = &hand;
  nf::GameObject& frame =
      Widget(s, "gauge", ui.transform(), kCentre, Vec2(80, -150), Vec2(48, 200));
  AddSprite(frame, "bar_gauge_frame").raycastTarget = false;
  // At 36 by 188 the fill leaves 6 units on each side of the 48 by 200 frame, the same border the
  // frame's picture has.
  nf::GameObject& fill =
      Widget(s, "fillProgress", frame.transform(), kCentre, Vec2(0), Vec2(36, 188));
  nf::Sprite& f = AddSprite(fill, "bar_gauge_fill");
  f.raycastTarget = false;
  // The level is shown by cutting the picture from the top: at 0.5 the lower 94 of its 188 units
  // would show. It starts at 0, an empty gauge.
  f.fillMethod = nf::Sprite::FillMethod::Vertical;
  f.fillOrigin = nf::Sprite::Edge::Bottom;
  f.fillAmount = 0.f;
  drain.fillProgress = &f;
  // The offset of -150 undoes the panel's own 150 to the right, so the prompt is centred across
  // the screen, at 130 - 460 = -330 from the middle. Moving the panel moves the prompt too.
  nf::Label& prompt = Caption(s, "prompt", ui.transform(), Vec2(-150, -460), Vec2(480, 60),
                              Texts::TapToDrain.Get(), 36, nf::Color{}, 4, Hex(0x1F4F7A));
  // The drain step's animator must be set before this runs; if it is not, the prompt is built
  // without a tap hint.
  if (CookAnimator* cook = drain.playerAnim.Get()) TapHint(prompt.gameObject(), cook->gameObject());
  // Hidden apart from its parent, so showing the panel does not bring up the ring until it is
  // switched on itself.
  drain.efffectScale = &Hidden(ring);
  drain.ProgressUI = &Hidden(ui);
}

// Makes a hidden Done button whose tap hint points at itself. The caller adds the click handler.
// Both steps' buttons share one position, so only one should be visible at a time.
nf::GameObject& DoneButton(nf::Scene& s, const std::string& name, nf::Transform& parent) {
  nf::GameObject& done =
      CaptionButton(s, name, parent, Vec2(0, -380), "btn_green", Texts::Done.Get(), Hex(0x1F4F0C));
  TapHint(done, done);
  return Hidden(done);
}

void StepButtons(BarParts& p) {
  nf::Scene& s = p.scene;
  nf::GameObject& toppingsDone = DoneButton(s, "ButtonNguyenLieuDone", p.screen);
  toppingsDone.GetComponent<nf::Button>()->onClick.Subscribe(p.toppings,
                                                             &Step5::OnButtonNguyenLieuDone);
  p.toppings->buttonDone = &toppingsDone;
  nf::GameObject& decorDone = DoneButton(s, "ButtonDecorDone", p.screen);
  decorDone.GetComponent<nf::Button>()->onClick.Subscribe(p.decor, &Step6::OnButtonDecorDone);
  p.decor->buttonDone = &decorDone;

  CaseManager& box = *p.toppingCase;
  // The group covers the screen, so offsets from its centre read as offsets from the screen's
  // centre. The case receives the group and both arrows and can switch them together or singly.
  nf::GameObject& arrows = s.CreateObject("arrowGroup", &p.screen);
  nf::RectTransform::Of(arrows).Stretch();
  nf::GameObject& left = ButtonWidget(s, "leftArrow", arrows.transform(), kCentre, Vec2(-236, -214),
                                      Vec2(64, 76), "arrow");
  // One picture serves both arrows, a quarter turn counter-clockwise for left and clockwise for
  // right. The turn also swaps the sides, so a 64 by 76 button stands 76 wide and 64 high.
  left.transform().SetLocalRotation(nf::EulerDegrees(0, 0, 90));
  left.GetComponent<nf::Button>()->onClick.Subscribe(&box, &CaseManager::OnLeftArrowClick);
  nf::GameObject& right = ButtonWidget(s, "rightArrow", arrows.transform(), kCentre,
                                       Vec2(236, -214), Vec2(64, 76), "arrow");
  right.transform().SetLocalRotation(nf::EulerDegrees(0, 0, -90));
  right.GetComponent<nf::Button>()->onClick.Subscribe(&box, &CaseManager::OnRightArrowClick);
  box.leftArrow = &left;
  box.rightArrow = &right;
  box.arrowGroup = &Hidden(arrows);
}

// Builds the review from the root down and fills its lists as the pieces are made. The card is
// centred at -240 and 420 high, so it spans -450 to -30 and stays below the screen's middle.
void Review(BarParts& p) {
  nf::Scene& s = p.scene;
  nf::GameObject& root = s.CreateObject("FoodReview", &p.screen);
  nf::RectTransform::Of(root).Stretch();
  auto& review = root.AddComponent<FoodReview>();
  nf::GameObject& card =
      Widget(s, "reviewCard", root.transform(), kCentre, Vec2(0, -240), Vec2(500, 420));
  AddSprite(card, "popup_bg");
  nf::Transform& at = card.transform();

  // The order of these names is the order of StepEmotionList, so the face at index k has to be set
  // for the step named at k.
  const std::array<LocalText, 6> names = {Texts::SoupTitle,    Texts::SizeTitle,
                                          Texts::BoilTitle,    Texts::DrainTitle,
                                          Texts::ToppingTitle, Texts::FlavorTitle};
  for (size_t k = 0; k < names.size(); ++k) {
    // Six columns 76 apart run from -190 to 190, even about the card's centre. The faces are 64
    // wide, which leaves 12 between them.
    const float x = -190.f + 76.f * static_cast<float>(k);
    nf::GameObject& face = Widget(s, "StepEmotionList[" + std::to_string(k) + "]", at, kCentre,
                                  Vec2(x, 120), Vec2(64, 64));
    nf::Sprite& sprite = AddSprite(face, "judge_face_1");
    sprite.raycastTarget = false;
    review.StepEmotionList.emplace_back(&sprite);
    Caption(s, "step", at, Vec2(x, 74), Vec2(80, 26), names[k].Get(), 15, kInk);
  }
  // One colour per verdict, read by the verdict's index, so a fifth verdict needs a fifth colour
  // here.
  const std::array<uint32_t, 4> ink = {0x6B6B6B, 0x2F80ED, 0xF48A12, 0xE8503A};
  for (size_t r = 0; r < Texts::Verdicts.size(); ++r) {
    nf::GameObject& v =
        Widget(s, "ResultList[" + std::to_string(r) + "]", at, kCentre, Vec2(0, 10), Vec2(440, 70));
    AddLabel(v, Texts::Verdicts[r].Get(), 52, Hex(ink[r]), 5, nf::Color{1, 1, 1, 1});
    review.ResultList.emplace_back(&Hidden(v));
    nf::GameObject& fx = Widget(s, "ResultEffect[" + std::to_string(r) + "]", at, kCentre,
                                Vec2(0, 10), Vec2(440, 120));
    // The effect grows with the verdict: the first gets one grey circle, the fourth gets four
    // sparkles. Stars alternate sides and step outwards and down: (-150, 30), (172, 12), (-194,
    // -6), (216, -24).
    for (int i = 0; i < static_cast<int>(r) + 1; ++i) {
      const float x = (i % 2 == 0 ? -1.f : 1.f) * (150.f + 22.f * static_cast<float>(i));
      nf::GameObject& star = Widget(s, "sparkle", fx.transform(), kCentre,
                                    Vec2(x, 30.f - 18.f * static_cast<float>(i)), Vec2(40, 40));
      AddSprite(star, r == 0 ? "circle" : "sparkle", r == 0 ? Hex(0xB0B0B0) : nf::Color{})
          .raycastTarget = false;
      // Each further star takes 0.1 seconds longer per swing, so they do not pulse in step.
      nf::Tween::Scale(star, nf::Vec3(1.3f), 0.35f + 0.1f * static_cast<float>(i))
          ->SetLoops(-1, nf::LoopType::Yoyo);
    }
    review.ResultEffect.emplace_back(&Hidden(fx));
  }
  // The coin, the amount and the Get button share one group, so the button cannot be pressed
  // before the group is shown.
  nf::GameObject& coins = Widget(s, "coinGroup", at, kCentre, Vec2(0, -110), Vec2(440, 150));
  nf::GameObject& icon =
      Widget(s, "coin", coins.transform(), kCentre, Vec2(-100, 38), Vec2(60, 60));
  AddSprite(icon, "coin").raycastTarget = false;
  // Left-aligned from its pivot: the review moves it by the text's length to keep it centred.
  nf::GameObject& amount =
      Widget(s, "coinLabel", coins.transform(), kCentre, Vec2(0, 38), Vec2(240, 60));
  nf::RectTransform::Of(amount).SetPivot(Vec2(0.f, 0.5f));
  // With the pivot on the left edge, this is where the text begins: 30 units right of the coin,
  // whose edge is at -70.
  nf::RectTransform::Of(amount).SetAnchoredPosition(Vec2(-40, 38));
  nf::Label& label = AddLabel(amount, "+0", 44, Hex(0xFFD45C), 4, Hex(0x6E3503));
  label.alignment = {nf::HAlign::Left, nf::VAlign::Middle};
  review.coinLabel = &label;
  nf::GameObject& get = CaptionButton(s, "ButtonGet", coins.transform(), Vec2(0, -38), "btn_orange",
                                      Texts::Get.Get(), Hex(0x6E3503));
  get.GetComponent<nf::Button>()->onClick.Subscribe(&review, &FoodReview::OnButtonGetClicked);
  TapHint(get, get);
  review.coinGroup = &Hidden(coins);
  // The bar's customer list must hold at least one entry by now, since front() on an empty list is
  // undefined.
  review.theCustomer = p.bar.Customers.front();
  p.serve->foodReview = &review;
  p.review = &review;
  root.SetActive(false);
}

}  // namespace

// Needs the kitchen's steps, the topping case and the customers already in the parts, because the
// builders follow those pointers unchecked. Call it once per bar: the recipe lines are appended to
// the bar's list, so a second call would add five more.
void BuildBarScreens(BarParts& p) {
  RecipeCard(p);
  BoilDial(p);
  DrainGauge(p);
  StepButtons(p);
  Review(p);
  QuitButtonAndSign(p);
}
