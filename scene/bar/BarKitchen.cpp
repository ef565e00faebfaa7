// The kitchen's seven step groups. Each group has its own frame, placed in the room so that its
// work sits in the middle of the bar's fixed view; the steps' own positions (pots, basket,
// bowl, bottles) are in those frames.
#include <array>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/timing/Tween.h"
#include "game/bar/Brothery.h"
#include "game/bar/CaseManager.h"
#include "game/bar/CookAnimator.h"
#include "game/bar/DecorManager.h"
#include "game/bar/DecoreBottle.h"
#include "game/bar/Drift.h"
#include "game/bar/FoodReview.h"
#include "game/bar/NoiSup.h"
#include "game/bar/Splash.h"
#include "game/bar/Step1.h"
#include "game/bar/Step2.h"
#include "game/bar/Step3.h"
#include "game/bar/Step4.h"
#include "game/bar/Step5.h"
#include "game/bar/Step6.h"
#include "game/bar/Step7.h"
#include "game/bar/ToMi.h"
#include "game/bar/VatMiTrenBan.h"
#include "game/core/Define.h"
#include "game/core/Tag.h"
#include "game/store/TheCustomer.h"
#include "scene/bar/BarParts.h"
#include "scene/kit/SceneKit.h"

using nf::Vec3;

namespace {

// Where each step's frame stands in the room (the work top is y = 0, the view's centre z = 3).
struct Frame {
  // Position is local to the room and scale is uniform, so whatever a step's builder places is
  // multiplied by `scale` before `at` is added.
  Vec3 at;
  float scale;
};
// Indexed by step number less one: Step1 reads entry 0 and Step7 entry 6, so the entries must stay
// in step order. In the last one, a point 4 units from the frame's origin lands 3 units from it in
// the room, 4 x 0.75.
constexpr std::array<Frame, 7> kFrames = {{
    {{0.f, 0.f, -4.f}, 1.f},         // soup
    {{0.f, 0.f, -3.f}, 1.f},         // size
    {{0.f, 0.f, -1.f}, 1.f},         // boil
    {{0.f, 0.f, -1.f}, 1.f},         // drain
    {{0.f, -0.56f, -6.f}, 1.f},      // toppings
    {{0.f, -0.94f, 3.6f}, 1.f},      // decor
    {{0.f, -1.125f, -5.2f}, 0.75f},  // serve: the customer a little closer
}};

// Every pot, portion and bottle stands in a row across the view.
constexpr std::array<float, 4> kRow4 = {-3.3f, -1.1f, 1.1f, 3.3f};
// Five places at the same 1.1 spacing, but not centred: they run from -1.1 to 3.3, which leaves
// the -x side of the view free.
constexpr std::array<float, 5> kRow5 = {-1.1f, 0.f, 1.1f, 2.2f, 3.3f};
// The bottles stand in front of the bowl, clear of the recipe card.
constexpr float kBottleRow = -4.f;

// `step` is zero-based while `name` counts from one. The group starts inactive, so its props and
// components are set up unseen, and a builder can finish its wiring before the step is shown.
nf::GameObject& Group(nf::Scene& s, const std::string& name, nf::Transform& room, int step) {
  nf::GameObject& g = s.CreateObject(name, &room);
  g.transform().SetLocalPosition(kFrames[static_cast<size_t>(step)].at);
  g.transform().SetLocalScale(Vec3(kFrames[static_cast<size_t>(step)].scale));
  g.SetActive(false);
  return g;
}

// A pointing finger that bobs over what the guided bowl wants touched.
// A finger over what the guided bowl wants: a tap on `target`, held `hold` seconds.
nf::GameObject& Hint(nf::Scene& s, const std::string& name, nf::Transform& parent, Vec3 at,
                     nf::GameObject& target, float hold = 0.f) {
  nf::GameObject& hint = s.CreateObject(name, &parent);
  hint.transform().SetLocalPosition(at);
  hint.SetActive(false);
  nf::GameObject& finger = Prop(s, "finger", "bar_finger", hint.transform(), Vec3(0.f), 20.f, 0.9f);
  // The tween runs on the child finger, so its goal of y 0.5 is measured from the hint's own
  // place, and the hint can be put anywhere. It loops without end, up in 0.45 s and back in 0.45
  // s. Run on the hint itself, it would drag the hint to the parent's origin.
  nf::Tween::MoveLocal(finger, Vec3(0.f, 0.5f, 0.f), 0.45f)
      ->SetEase(nf::Ease::InOutSine)
      ->SetLoops(-1, nf::LoopType::Yoyo);
  TapHint(hint, target, hold);
  return hint;
}

// `at` and `rise` are in the parent's units, so steam on a scaled vessel grows with it. The model
// is left at the default that Drift has, unlike the drips and bubbles, which name their own.
nf::GameObject& Steam(nf::Scene& s, nf::Transform& parent, Vec3 at, float rise, int puffs) {
  nf::GameObject& o = s.CreateObject("steam", &parent);
  o.transform().SetLocalPosition(at);
  auto& d = o.AddComponent<Drift>();
  d.count = puffs;
  d.travel = Vec3(0.f, rise, 0.3f);
  d.tint = nf::Color{1.f, 1.f, 1.f, 0.8f};
  return o;
}

// Each drop falls 1.4 of the parent's units in 0.6 s and shrinks from 1.2 to 0.8 on the way. Hung
// on a basket, the drips follow it.
nf::GameObject& Drips(nf::Scene& s, const std::string& name, nf::Transform& parent, Vec3 at) {
  nf::GameObject& o = s.CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  auto& d = o.AddComponent<Drift>();
  d.model = "bar_drop";
  d.count = 4;
  d.seconds = 0.6f;
  d.travel = Vec3(0.f, -1.4f, 0.f);
  d.fromScale = 1.2f;
  d.toScale = 0.8f;
  return o;
}

// A soup disc under a holder sized so that the step's own scales fill its vessel.
nf::GameObject& Soup(nf::Scene& s, const std::string& name, nf::Transform& parent, Vec3 at,
                     float holderScale) {
  // The disc is returned, not this holder, so a step can set the disc's scale freely without
  // losing the fit. The scales multiply: the soup step's bowl is 0.85 and its holder 1.75, so a
  // disc at scale 1 stands at about 1.49 in the step's frame.
  nf::GameObject& holder = s.CreateObject(name + "Holder", &parent);
  holder.transform().SetLocalPosition(at);
  holder.transform().SetLocalScale(Vec3(holderScale));
  return Prop(s, name, "bar_soup_disc", holder.transform(), Vec3(0.f));
}

// The customers sit across the counter; the served one in the middle.
nf::GameObject& Customers(BarParts& p) {
  nf::Scene& s = p.scene;
  // Parented to the room and not to a step, because the first and last steps both hold this group
  // and a step's own group would hide the guests along with it.
  nf::GameObject& group = s.CreateObject("customerGroup", &p.room);
  // The middle seat must stay first: guests are added in this order, and ServeStep takes the front
  // one as the customer being served.
  const std::array<Vec3, 3> seats = {Vec3(0.f, -2.2f, 12.5f), Vec3(-3.7f, -2.2f, 13.2f),
                                     Vec3(3.7f, -2.2f, 13.2f)};
  for (size_t i = 0; i < seats.size(); ++i) {
    nf::GameObject& o = s.CreateObject("Customers[" + std::to_string(i) + "]", &group.transform());
    o.transform().SetLocalPosition(seats[i]);
    o.transform().SetLocalRotation(nf::EulerDegrees(0, 180, 0));
    o.transform().SetLocalScale(Vec3(1.9f));
    auto& guest = o.AddComponent<TheCustomer>();
    guest.NeedKeepOnScene = true;
    guest.WaitingBrotheryCall = true;
    p.bar.Customers.emplace_back(&guest);
  }
  return group;
}

void SoupStep(BarParts& p, nf::GameObject& customers) {
  nf::Scene& s = p.scene;
  nf::GameObject& g = Group(s, "Step1", p.room, 0);
  nf::Transform& at = g.transform();
  auto& step = g.AddComponent<Step1>();
  step.customerGroup = &customers;
  Prop(s, "stove", "bar_stove", at, Vec3(0.f, -0.3f, -1.9f));
  for (size_t i = 0; i < kRow4.size(); ++i) {
    // The collider, the broth and the steam hang on the pot, but the hint is placed in the step's
    // frame, so it reuses this spot and adds the height above it.
    const Vec3 spot(kRow4[i], 0.2f, -1.9f);
    nf::GameObject& pot = Prop(s, "NoiSup[" + std::to_string(i) + "]", "bar_pot", at, spot);
    pot.AddComponent<nf::BoxCollider>(Vec3(0.f, 0.8f, 0.f), Vec3(2.f, 2.f, 2.f));
    auto& target = pot.AddComponent<NoiSup>();
    // The same index picks the pot's colour from SupColor, its hint and its pour effect, so these
    // lists must stay in one order, and SupColor needs at least as many entries as kRow4.
    target.SupIndex = static_cast<int>(i);
    target.stepManager = &step;
    Prop(s, "broth", "bar_soup_disc", pot.transform(), Vec3(0.f, 1.4f, 0.f), 0.f, 0.82f,
         Define::HexToColor(Step1::SupColor[i]));
    Steam(s, pot.transform(), Vec3(0.f, 1.4f, 0.f), 1.6f, 2);
    step.HandTutorialList.emplace_back(
        &Hint(s, "HandTutorialList[" + std::to_string(i) + "]", at, spot + Vec3(0, 1.9f, 0), pot));
  }
  nf::GameObject& bowl = Prop(s, "bowl", "bar_bowl", at, Vec3(0.25f, 0.f, 5.f), 0.f, 0.85f);
  step.nuocSupTrongTo =
      &Soup(s, "nuocSupTrongTo", bowl.transform(), Vec3(0, ToMi::kSoupTop - 0.02f, 0), 1.75f);

  nf::GameObject& ladle = Prop(s, "cayMuong", "bar_ladle", at, Vec3(0.f));
  ladle.SetActive(false);
  step.cayMuong = &ladle;
  // A child of the ladle, 2.15 below its origin, so the soup travels with the ladle and is hidden
  // with it.
  step.nuocSupTrongMuong =
      &Soup(s, "nuocSupTrongMuong", ladle.transform(), Vec3(0, -2.15f, 0), 0.7f);
  // One hidden pour for each broth colour, all at the same spot above the bowl and sharing its x
  // of 0.25. Only the colour differs, so showing entry i is enough to match pot i.
  for (size_t i = 0; i < Step1::SupColor.size(); ++i) {
    nf::GameObject& pour =
        Prop(s, "nuocSupEffectList[" + std::to_string(i) + "]", "bar_pour", at,
             Vec3(0.25f, 2.6f, 4.4f), 0.f, 1.f, Define::HexToColor(Step1::SupColor[i]));
    // Replaces the uniform scale Prop was given, stretching the stream in height only.
    pour.transform().SetLocalScale(Vec3(1.f, 1.6f, 1.f));
    pour.SetActive(false);
    step.nuocSupEffectList.emplace_back(&pour);
  }
  p.soup = &step;
  // The place in StepList is the order of these pushes, not the group's name, so each builder
  // pushes once and BuildBarKitchen must call them in step order.
  p.bar.StepList.emplace_back(&g);
}

void SizeStep(BarParts& p) {
  nf::Scene& s = p.scene;
  nf::GameObject& g = Group(s, "Step2", p.room, 1);
  nf::Transform& at = g.transform();
  auto& step = g.AddComponent<Step2>();
  Prop(s, "board", "bar_board", at, Vec3(0.f, 0.f, -1.2f));
  constexpr std::array<float, 4> sizes = {1.f, 1.25f, 1.5f, 1.8f};
  for (size_t i = 0; i < kRow4.size(); ++i) {
    const Vec3 spot(kRow4[i], 0.25f, -1.2f);
    nf::GameObject& portion =
        Prop(s, "VatMiTrenBan[" + std::to_string(i) + "]", "bar_nest", at, spot, 0.f, sizes[i]);
    // The box is in the portion's own units and scales with it: at size 1.25 it is 1.875 wide, so
    // the touch area follows the portion drawn.
    portion.AddComponent<nf::BoxCollider>(Vec3(0.f, 0.3f, 0.f), Vec3(1.5f, 1.2f, 1.5f));
    auto& target = portion.AddComponent<VatMiTrenBan>();
    target.SupIndex = static_cast<int>(i);
    target.stepManager = &step;
    // Must match the scale the prop was built with, as the component cannot tell its resting size
    // from a scale that is being animated.
    target.initScale = Vec3(sizes[i]);
    nf::GameObject& shadow = Prop(s, "vatMiShadow", "bar_shadow", portion.transform(), Vec3(0.f));
    shadow.SetActive(false);
    target.vatMiShadow = &shadow;
    step.VatMiList.emplace_back(&target);
    step.HandTutorialList.emplace_back(&Hint(s, "HandTutorialList[" + std::to_string(i) + "]", at,
                                             spot + Vec3(0, 1.4f, 0), portion));
  }
  // Hidden at first, and straight above the boiler: both stand at x 0, z 4.8, so a drop along y
  // alone brings it into the pot.
  nf::GameObject& basket = Prop(s, "caiRay", "bar_basket", at, Vec3(0.f, 3.f, 4.8f), 0.f, 1.2f);
  basket.SetActive(false);
  step.caiRay = &basket;
  Prop(s, "boiler", "bar_boiler", at, Vec3(0.f, 0.f, 4.8f), 0.f, 0.9f);
  p.size = &step;
  p.bar.StepList.emplace_back(&g);
}

void BoilStep(BarParts& p) {
  nf::Scene& s = p.scene;
  nf::GameObject& g = Group(s, "Step3", p.room, 2);
  nf::Transform& at = g.transform();
  auto& step = g.AddComponent<Step3>();
  nf::GameObject& boiler = Prop(s, "boiler", "bar_boiler", at, Vec3(0.f, 0.f, 2.3f));
  Steam(s, boiler.transform(), Vec3(0.f, 2.2f, 0.f), 2.4f, 4);
  // A child of the boiler, like the steam, so both move with it. The short travel of 0.15 up and
  // 0.4 along z keeps the bubbles near the surface while the steam climbs 2.4.
  nf::GameObject& bubbles = s.CreateObject("bubbles", &boiler.transform());
  bubbles.transform().SetLocalPosition(Vec3(0.f, 1.9f, -0.6f));
  auto& b = bubbles.AddComponent<Drift>();
  b.model = "bar_bubble";
  b.count = 5;
  b.spread = 1.1f;
  b.seconds = 0.8f;
  b.travel = Vec3(0.f, 0.15f, 0.4f);
  nf::GameObject& basket = Prop(s, "caiRay", "bar_basket", at, Vec3(0.f, 5.f, 2.3f), 0.f, 1.2f);
  step.caiRay = &basket;
  // Parented to the basket so the drips follow it as it moves, and inactive until the step wants
  // them.
  nf::GameObject& drips = Drips(s, "waterDropEffect", basket.transform(), Vec3(0.f, -1.f, 0.f));
  drips.SetActive(false);
  step.waterDropEffect = &drips;
  p.boil = &step;
  p.bar.StepList.emplace_back(&g);
}

// The animator sits on the cook but moves only the arm, set as its `body`. The basket is the arm's
// child, so it shakes with the arm while the cook's trunk stays still.
CookAnimator& Cook(nf::Scene& s, const std::string& name, nf::Transform& parent, Vec3 at,
                   bool withBasket) {
  nf::GameObject& cook = Prop(s, name, "bar_cook_body", parent, at, 0.f, 1.f);
  nf::GameObject& arm = Prop(s, "arm", "bar_cook_arm", cook.transform(), Vec3(0.f, 2.2f, -0.3f));
  arm.transform().SetLocalScale(Vec3(1.2f));
  if (withBasket)
    Prop(s, "basket", "bar_basket", arm.transform(), Vec3(0.f, -0.2f, -1.9f), 180.f, 0.9f);
  auto& anim = cook.AddComponent<CookAnimator>();
  anim.body = &arm;
  return anim;
}

void DrainStep(BarParts& p) {
  nf::Scene& s = p.scene;
  nf::GameObject& g = Group(s, "Step4", p.room, 3);
  nf::Transform& at = g.transform();
  auto& step = g.AddComponent<Step4>();
  Prop(s, "sink", "bar_sink", at, Vec3(-1.2f, 0.f, 1.2f));
  CookAnimator& cook = Cook(s, "cook", at, Vec3(-1.2f, -1.6f, 4.f), true);
  // Overrides the 1.0 from Cook and scales the arm and basket too: the arm's own 1.2 becomes 1.8
  // in the step's frame.
  cook.transform().SetLocalScale(Vec3(1.5f));
  step.playerAnim = &cook;
  p.bar.playerAnim = &cook;
  // The result is dereferenced without a test, so the cook must be built with `withBasket` true
  // and the prop must keep the name "basket".
  nf::Transform& basket = *cook.body->transform().Find("basket");
  nf::GameObject& water = s.CreateObject("waterEffect", &basket);
  water.transform().SetLocalPosition(Vec3(0.f, -1.f, 0.f));
  auto& splash = water.AddComponent<Splash>();
  splash.spread = 1.6f;
  splash.height = 1.2f;
  step.waterEffect = &splash;
  step.waterEffectIdle = &Drips(s, "waterEffectIdle", basket, Vec3(0.f, -1.f, 0.f));
  p.drain = &step;
  p.bar.StepList.emplace_back(&g);
}

// The bowl the customer gets, made once and handed from step to step.
ToMi& Bowl(nf::Scene& s, nf::Transform& parent) {
  // The bowl's root carries only the component, with the mesh, soup and noodles as children, so
  // moving or reparenting this one object takes the whole dish along.
  nf::GameObject& o = s.CreateObject("tomiParrent", &parent);
  Prop(s, "mesh", "bar_bowl", o.transform(), Vec3(0.f));
  auto& bowl = o.AddComponent<ToMi>();
  bowl.nuocTrongTo =
      &Soup(s, "nuocTrongTo", o.transform(), Vec3(0, ToMi::kSoupTop - 0.05f, 0), 0.72f);
  // The noodles lie 0.05 above the soup disc, so the two flat surfaces do not share a plane and
  // flicker.
  bowl.vatMi = &Prop(s, "vatMi", "bar_noodles", o.transform(), Vec3(0, ToMi::kSoupTop, 0));
  bowl.effect = &Steam(s, o.transform(), Vec3(0.f, 1.4f, 0.f), 2.f, 3);
  // What the pieces and sprinkles land on.
  return bowl;
}

// `height` is the top face of the surface: the box is 0.1 thick and centred 0.05 below the origin,
// so its top is exactly at y 0 of the object. It has a collider and a tag but nothing to draw.
nf::GameObject& Surface(nf::Scene& s, nf::Transform& parent, float height, Vec3 centre) {
  nf::GameObject& o = s.CreateObject("workSurface", &parent);
  o.tag = Tag::DecorTag;
  o.transform().SetLocalPosition(centre + Vec3(0.f, height, 0.f));
  o.AddComponent<nf::BoxCollider>(Vec3(0.f, -0.05f, 0.f), Vec3(40.f, 0.1f, 40.f));
  return o;
}

void ToppingStep(BarParts& p, ToMi& bowl, nf::GameObject& decorGroup) {
  nf::Scene& s = p.scene;
  nf::GameObject& g = Group(s, "Step5", p.room, 4);
  nf::Transform& at = g.transform();
  auto& step = g.AddComponent<Step5>();
  step.tomiParrent = &bowl;
  step.step6 = &decorGroup;
  // The 0.56 cancels this frame's drop of -0.56, which puts y 0.56 level with the room's work top.
  // The surface therefore floats kHoldHeight above the work top.
  Surface(s, at, 0.56f + Step5::kHoldHeight, Vec3(0.f, 0.f, 4.f));

  nf::GameObject& caseRoot = s.CreateObject("caseRoot", &at);
  caseRoot.transform().SetLocalPosition(Vec3(0.f, 0.56f, 2.7f));
  nf::GameObject& box = s.CreateObject("caseManager", &caseRoot.transform());
  // Pages are centred at 0, 1 and 2 page widths. A box centred on 1 and 3 wide runs from -0.5 to
  // 2.5, covering all of them; a change in the number of pages has to change both figures.
  box.AddComponent<nf::BoxCollider>(Vec3(CaseManager::kPageWidth, 0.1f, 0.f),
                                    Vec3(CaseManager::kPageWidth * 3.f, 0.2f, 3.2f));
  auto& manager = box.AddComponent<CaseManager>();
  manager.step5Manger = &step;
  for (int page = 0; page < 3; ++page)
    manager.BoxList.emplace_back(
        &Prop(s, "BoxList[" + std::to_string(page) + "]", "bar_case", box.transform(),
              Vec3(CaseManager::kPageWidth * static_cast<float>(page), 0.f, 0.f)));
  step.caseManager = &manager;
  p.toppingCase = &manager;

  // The guided bowl's finger, from the bean sprouts' place in the case to the bowl.
  nf::GameObject& hand = s.CreateObject("HandTutorial", &at);
  hand.SetActive(false);
  hand.transform().SetLocalPosition(Vec3(-2.2f, 1.5f, 3.4f));
  // A separate level between hand and finger, since two tweens move local positions: one carries
  // the hand across, the other dips this object. On a single object each would overwrite the
  // other.
  nf::GameObject& press = s.CreateObject("press", &hand.transform());
  nf::GameObject& finger =
      Prop(s, "handSprite", "bar_finger", press.transform(), Vec3(0.f), 20.f, 0.9f);
  finger.SetActive(false);
  // Press where the loop starts, on the bean sprouts, and hold them.
  nf::GameObject& start = s.CreateObject("fingerStart", &at);
  // A fixed marker at the hand's starting place. The hand itself travels, so it could not serve as
  // the target to be pressed.
  start.transform().SetLocalPosition(hand.transform().localPosition());
  TapHint(hand, start, Step5::kHoldSeconds + 0.1f);
  step.HandTutorial = &hand;
  step.handSprite = &finger;
  // Kept alive after finishing, like the two below, because the step holds these handles and plays
  // them again on every loop of the hint.
  step.handHoldTween = nf::Tween::MoveLocal(press, Vec3(0.f, -0.5f, 0.f), 0.2f)->SetAutoKill(false);
  step.handHoldScale = nf::Tween::Scale(press, Vec3(0.85f), 0.2f)->SetAutoKill(false);
  step.handParrentMove = nf::Tween::MoveLocal(hand, Vec3(0.f, 2.6f, 8.25f), 0.8f)
                             ->SetEase(nf::Ease::InOutSine)
                             ->SetAutoKill(false);
  // Puts the hand, its dip and its scale back at their starting values, so building the step
  // leaves none of them partly played.
  for (auto& t : {step.handHoldTween, step.handHoldScale, step.handParrentMove}) t->Rewind();
  p.toppings = &step;
  p.bar.StepList.emplace_back(&g);
}

DecoreBottle& Bottle(nf::Scene& s, nf::Transform& parent, int index, Step6& step,
                     DecorManager& manager) {
  static constexpr std::array<const char*, 5> models = {"bar_bottle_garlic", "bar_bottle_onion",
                                                        "bar_bottle_pepper_red",
                                                        "bar_bottle_sesame", "bar_bottle_pepper"};
  const float x = kRow5[static_cast<size_t>(index)];
  // The 0.94 cancels the decor frame's drop, so the bottle stands on the work top. The same value
  // is stored as `localpos`, the place it returns to.
  const Vec3 rest(x, 0.94f, kBottleRow);
  nf::GameObject& o = Prop(s, "bottle" + std::to_string(index + 1),
                           models[static_cast<size_t>(index)], parent, rest);
  // The tag and collider sit on this child, so a touch finds the child and the DecoreBottle has to
  // be reached through its parent.
  nf::GameObject& shape = s.CreateObject("B" + std::to_string(index + 1), &o.transform());
  shape.tag = Tag::DecorBottle;
  shape.AddComponent<nf::BoxCollider>(Vec3(0.f, 1.1f, 0.f), Vec3(1.2f, 2.4f, 1.2f));
  nf::GameObject& spout = s.CreateObject("baseCube", &o.transform());
  spout.transform().SetLocalPosition(Vec3(0.f, 2.1f, 0.f));
  auto& bottle = o.AddComponent<DecoreBottle>();
  bottle.step6 = &step;
  bottle.decorManager = &manager;
  bottle.baseCube = &spout;
  bottle.sprinkleTemplate = DecoreBottle::SprinkleTemplate(index + 1);
  // Counts from one, as do the object's name and its sprinkle template, while the row, the models
  // and the manager's slots count from zero: index 0 is bottle 1, at x -1.1.
  bottle.bottleIndex = index + 1;
  // Raised, it tips away from the view, so its spout hangs over the bowl behind it.
  bottle.localpos = rest;
  bottle.targetPos = Vec3(x, 5.2f, kBottleRow + 1.f);
  // Degrees about x. The spout is 2.1 up the bottle, so after the turn it is about 0.7 below and
  // 2.0 beyond the raised origin, near y 4.5, z -1.0, over the bowl's side of the row.
  bottle.targetRoot = Vec3(110.f, 0.f, 0.f);
  return bottle;
}

void DecorStep(BarParts& p, ToMi& bowl, nf::GameObject& g) {
  nf::Scene& s = p.scene;
  nf::Transform& at = g.transform();
  auto& step = g.AddComponent<Step6>();
  Surface(s, at, 0.94f, Vec3(0.f));
  nf::GameObject& hands = s.CreateObject("decorManager", &at);
  auto& manager = hands.AddComponent<DecorManager>();
  manager.tomiParrent = &bowl.gameObject();
  step.decorManager = &manager;
  for (int i = 0; i < 5; ++i) {
    DecoreBottle& bottle = Bottle(s, hands.transform(), i, step, manager);
    // Slot, hint and row place share the index i, so the five bottles, the five hints and kRow5
    // must change together.
    manager.bottles[static_cast<size_t>(i)] = &bottle;
    // Held while it sprinkles.
    step.HandTutorialList.emplace_back(&Hint(s, "HandTutorialList[" + std::to_string(i) + "]", at,
                                             Vec3(kRow5[static_cast<size_t>(i)], 3.4f, kBottleRow),
                                             bottle.gameObject(), 0.5f));
  }
  // Must be set before ServeStep runs, which reads the decor manager through this pointer.
  p.decor = &step;
  p.bar.StepList.emplace_back(&g);
}

void ServeStep(BarParts& p, ToMi& bowl, nf::GameObject& customers) {
  nf::Scene& s = p.scene;
  nf::GameObject& g = Group(s, "Step7", p.room, 6);
  auto& step = g.AddComponent<Step7>();
  step.customerGroup = &customers;
  step.tomiParrent = &bowl;
  step.decorManager = p.decor->decorManager;
  // The guest in the middle seat. Customers must have filled the list by now, since front() on an
  // empty one is undefined.
  step.theCustomer = p.bar.Customers.front();
  p.serve = &step;
  p.bar.StepList.emplace_back(&g);
}

}  // namespace

// The order of calls matters twice over: later steps use objects made by earlier ones, and each
// call appends its group to StepList.
void BuildBarKitchen(BarParts& p) {
  nf::GameObject& customers = Customers(p);
  SoupStep(p, customers);
  SizeStep(p);
  BoilStep(p);
  DrainStep(p);
  // Made ahead of the toppings step, which hands the bowl over to it.
  nf::GameObject& decorGroup = Group(p.scene, "Step6", p.room, 5);
  // The bowl starts under the decor group, and the toppings, decor and serve steps all share this
  // one object. DecorStep pushes the group only after ToppingStep has pushed its own, so making it
  // early does not disturb StepList.
  ToMi& bowl = Bowl(p.scene, decorGroup.transform());
  ToppingStep(p, bowl, decorGroup);
  DecorStep(p, bowl, decorGroup);
  ServeStep(p, bowl, customers);
}
