/*
 * Sets up a street of stalls in two stages: builder functions are first registered as named
 * templates, then the fixed parts of each stall are placed in the scene. The stall models, the
 * customer, its looks and the counter coin exist as templates and are made when someone asks for
 * them by name. A stall's root is kept inactive while its parts are created and their pointers
 * stored in its TheStore component, and is activated last. The area context and store manager get
 * their template names here if they are already in the scene.
 */
#include "scene/store/Stalls.h"

#include <array>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/TextMesh.h"
#include "game/bar/Drift.h"
#include "game/core/AreaContext.h"
#include "game/core/Tag.h"
#include "game/core/Texts.h"
#include "game/store/CustomerAnimator.h"
#include "game/store/StaffStore.h"
#include "game/store/StoreManager.h"
#include "game/store/TheCustomer.h"
#include "game/store/TheCustomerBowl.h"
#include "game/store/TheStore.h"
#include "scene/kit/SceneKit.h"

namespace {

// The layout in BuildStalls depends on this count: rows hold five, and the last row is shifted one
// column right. Index 14 would ask for column 5, past the end of the five columns.
constexpr int kStalls = 13;
// Customers stand this tall; their looks are made at 1 and worn at TheCustomer::kLookScale.
constexpr float kCustomerSize = 1.5f;
// The soft shadow at a customer's feet, in the look's units.
constexpr float kShadow = 0.75f;
// Scales the stall model's root, so the steam and sign text parented to it grow with it. The
// keeper, bowl and tray hang elsewhere and keep their own sizes.
constexpr float kStallScale = 1.15f;
// Models 1 to 5: the counter's width, which the walker goes round with the keeper behind it, the
// awning's height and the top of the sign over it.
constexpr std::array<float, 5> kCounterWidths = {2.8f, 3.2f, 3.4f, 3.6f, 3.8f};
// Read with the same index as the widths, model minus one, so the two tables must stay in step.
constexpr std::array<float, 5> kAwningHeights = {2.4f, 2.6f, 2.8f, 3.f, 3.3f};
// Both are added to the awning height: the first places the sign text, the second gives the top of
// the solid. Model 1 has its text at 2.4 + 0.55 = 2.95 and its top at 2.4 + 0.92 = 3.32, before
// scaling.
constexpr float kSignAbove = 0.55f, kSignTop = 0.92f;
// The counter coins lie on a tray beside the stall, where the stall lays them out.
constexpr nf::Vec3 kCoinTray(3.1f, 0.f, 1.f);
// One path shared by all stalls; BuildStall hands the same four points to each of them.
constexpr std::array<nf::Vec3, 4> kWayPaths = {nf::Vec3(5.1f, 0, -2.6f), nf::Vec3(1.2f, 0, -2.6f),
                                               nf::Vec3(0.f, 0, -1.55f), nf::Vec3(-3.5f, 0, -2.9f)};

// The parts of a customer that differ from look to look; legs, shadow and bowl are the same for
// all.
struct LookPlan {
  // Tints for the shirt and head models, as 0xRRGGBB.
  uint32_t shirt, skin;
  // Name of the hair model, which also sets the hairstyle or cap. It points at a string literal,
  // so it stays valid for the whole run.
  const char* hair;
  // Tints whichever hair model is named above, so for a cap it is the colour of the cap.
  uint32_t hairColor;
};
// Looks 2 to 14.
constexpr std::array<LookPlan, 13> kLooks = {{
    {0x4A90D9, 0xF2C29B, "store_hair_short", 0x3A2A20},
    {0xE8613C, 0xE7B48A, "store_hair_long", 0x2B1E18},
    {0x5DBB63, 0xF5D0B0, "store_hair_cap", 0xD9453A},
    {0xF2C12E, 0xC68E64, "store_hair_bun", 0x1E1A18},
    {0x9B6FD3, 0xF2C29B, "store_hair_long", 0xC7873A},
    {0xE05A8A, 0xF5D0B0, "store_hair_bun", 0x5A3A26},
    {0x3FB8B0, 0xA8744E, "store_hair_short", 0x1E1A18},
    {0xF0F0F0, 0xE7B48A, "store_hair_cap", 0x2F5FA8},
    {0x2F4F7F, 0xF2C29B, "store_hair_short", 0x8A5A36},
    {0xD9D14A, 0xC68E64, "store_hair_long", 0x3A2A20},
    {0xB0413E, 0xF5D0B0, "store_hair_short", 0xE0C07A},
    {0x7A8C99, 0xE7B48A, "store_hair_bun", 0x9A9A9A},
    {0xFF9F43, 0xA8744E, "store_hair_cap", 0x3E8E4E},
}};
// Keeper skins 0 to 4, by price level pairs: the apron and hat get grander.
constexpr std::array<uint32_t, 5> kKeeperBodies = {0xF4F1EA, 0x6FA8DC, 0xE06666, 0x6AA84F,
                                                   0xE8B830};
// Paired by index with kKeeperBodies. BuildKeeper loops over the bodies and indexes this table
// unchecked, so both must have the same length.
constexpr std::array<uint32_t, 5> kKeeperHats = {0xFFFFFF, 0x3D6FA8, 0xB8342A, 0x3E7A3A, 0xFFD966};

// Makes an outlined label standing in the world rather than on the canvas. It reads "1" until the
// stall, which keeps a pointer to the returned text, writes a level into it.
nf::TextMesh& WorldText(nf::Scene& s, const char* name, nf::Transform& parent, nf::Vec3 at) {
  nf::GameObject& o = s.CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  auto& text = o.AddComponent<nf::TextMesh>();
  text.text = "1";
  text.color = Hex(0xFFFFFF);
  text.outlineWidth = 0.12f;
  text.outlineColor = Hex(0x4A2C12);
  text.lineHeight = 0.55f;
  return text;
}

// The video badge of a stall bought by watching an ad.
void PaintAdsIcon(nf::Image& im) {
  // Shapes are painted back to front, so this dark plate goes first and shows as a 4 unit border
  // round the next one.
  im.Shape(
      [](nf::Vec2 p) {
        return nf::Image::RoundRect(p, {4, 12}, {60, 54}, 10);
      },
      Hex(0x4A2C12));
  // The gradient runs from 16 to 50, the top and bottom of this plate, so the full colour range is
  // used.
  im.Shape(
      [](nf::Vec2 p) {
        return nf::Image::RoundRect(p, {8, 16}, {56, 50}, 7);
      },
      nf::Image::Gradient(16, 50, Hex(0x7FD3FF), Hex(0x2F8FD8)));
  // The play triangle, pointing right, goes last so that the blue plate does not cover it.
  im.Shape(
      [](nf::Vec2 p) {
        return nf::Image::Polygon(p, {{25, 22}, {25, 44}, {43, 33}});
      },
      Hex(0xFFFFFF));
}

// Builds one customer look. The number is turned into a table index by subtracting kFirstLook, and
// at() throws if the table has no such entry. The root is inactive until the animator has its
// body, so the animator is never active without one.
nf::GameObject& BuildLook(nf::Scene& s, nf::Transform* parent, int n) {
  const LookPlan& plan = kLooks.at(static_cast<size_t>(n - TheCustomer::kFirstLook));
  nf::GameObject& root = s.CreateObject("skin_" + std::to_string(n), parent);
  root.SetActive(false);
  nf::GameObject& model = s.CreateObject("model", &root.transform());
  // Divides by the scale the look will be worn at, so that the two multiply back to kCustomerSize,
  // 1.5.
  model.transform().SetLocalScale(nf::Vec3(kCustomerSize / TheCustomer::kLookScale));
  Prop(s, "shadow", "shadow_blob", model.transform(), nf::Vec3(0, 0.04f, 0), 0, kShadow);
  // The animator is given this object and not the model above it. The shadow is a sibling, so
  // moving the body leaves the shadow on the ground.
  nf::GameObject& body = s.CreateObject("body", &model.transform());
  nf::Transform& b = body.transform();
  Prop(s, "legs", "store_customer_legs", b, nf::Vec3(0.f));
  Prop(s, "shirt", "store_customer_shirt", b, nf::Vec3(0, 0.3f, 0), 0, 1.f, Hex(plan.shirt));
  Prop(s, "head", "store_customer_head", b, nf::Vec3(0, 0.3f, 0), 0, 1.f, Hex(plan.skin));
  Prop(s, "hair", plan.hair, b, nf::Vec3(0, 0.3f, 0), 0, 1.f, Hex(plan.hairColor));
  // Held in front of the chest and hidden at first; it hangs from the body, so it follows the
  // body's movement.
  nf::GameObject& bowl = Prop(s, "bowl", "bowl", b, nf::Vec3(0, 0.95f, 0.32f), 0, 0.55f);
  bowl.AddComponent<TheCustomerBowl>();
  bowl.SetActive(false);
  root.AddComponent<CustomerAnimator>().body = &body;
  root.SetActive(true);
  return root;
}

// Places the keeper behind the counter, turned half round towards the customers' side. The five
// bodies and five hats are all created now at the same spot, so changing skin is a matter of
// choosing among them.
void BuildKeeper(nf::Scene& s, nf::Transform& parent, TheStore& stall) {
  nf::GameObject& o = s.CreateObject("staffStore", &parent);
  o.transform().SetLocalPosition(nf::Vec3(0, 0, 1.0f));
  o.transform().SetLocalRotation(nf::EulerDegrees(0, 180, 0));
  Prop(s, "shadow", "shadow_blob", o.transform(), nf::Vec3(0, 0.06f, 0), 0, 1.1f);
  auto& keeper = o.AddComponent<StaffStore>();
  for (size_t i = 0; i < kKeeperBodies.size(); ++i) {
    keeper.BodyList.emplace_back(&Prop(s, "BodyList[" + std::to_string(i) + "]",
                                       "store_keeper_body", o.transform(), nf::Vec3(0.f), 0, 1.f,
                                       Hex(kKeeperBodies[i])));
    keeper.HeadList.emplace_back(&Prop(s, "HeadList[" + std::to_string(i) + "]",
                                       "store_keeper_head", o.transform(), nf::Vec3(0.f), 0, 1.f,
                                       Hex(kKeeperHats[i])));
  }
  // Must follow the loop, since it works on the lists filled there. It starts the keeper on the
  // first skin.
  keeper.UpdateSkin(0);
  stall.staffStore = &keeper;
}

}  // namespace

// Only stores the builders; nothing is created until a template is instantiated. An index that
// does not fit a table therefore fails at that moment, not during registration.
void RegisterStoreTemplates() {
  // The number is captured by value because the builder runs long after this loop has ended.
  for (int model = 1; model <= 5; ++model)
    nf::Scene::RegisterTemplate(
        TheStore::StallTemplate(model),
        [model](nf::Scene& s, nf::Transform* parent) -> nf::GameObject& {
          nf::GameObject& o = s.CreateObject("stall_" + std::to_string(model), parent);
          o.AddComponent<nf::MeshRenderer>("store_stall_" + std::to_string(model));
          o.transform().SetLocalScale(nf::Vec3(kStallScale));
          const auto i = static_cast<size_t>(model - 1);
          const float width = kCounterWidths.at(i), awning = kAwningHeights.at(i);
          // The solid is 1.85 deep and centred 0.225 behind the origin, so it reaches from -0.7 at
          // the front to 1.15 at the back. That takes in the keeper's place as well as the
          // counter.
          Solid(s, o, nf::Vec2(width, 1.85f), awning + kSignTop, nf::Vec2(0.f, 0.225f));
          // Steam off the pot at the counter's right end, and the shop's name on its sign.
          nf::GameObject& steam = s.CreateObject("steam", &o.transform());
          // Measured from the counter's end, so the steam stays over the pot at any width: x is
          // 0.85 for model 1 and 1.35 for model 5.
          steam.transform().SetLocalPosition(nf::Vec3(width / 2 - 0.55f, 1.6f, 0.15f));
          auto& drift = steam.AddComponent<Drift>();
          drift.travel = nf::Vec3(0.f, 1.1f, 0.f);
          drift.spread = 0.12f;
          drift.fromScale = 0.35f;
          drift.toScale = 0.8f;
          nf::GameObject& sign = s.CreateObject("signText", &o.transform());
          sign.transform().SetLocalPosition(nf::Vec3(0.2f, awning + kSignAbove, 0.2f));
          auto& text = sign.AddComponent<nf::TextMesh>();
          text.text = Texts::StallSign.Get();
          text.lineHeight = 0.42f;
          text.color = Hex(0xFFF3DC);
          text.outlineWidth = 0.1f;
          text.outlineColor = Hex(0x6A1A14);
          return o;
        });
  // Both ends are included, so the range from kFirstLook to kLastLook has to match the entries of
  // kLooks.
  for (int n = TheCustomer::kFirstLook; n <= TheCustomer::kLastLook; ++n)
    nf::Scene::RegisterTemplate(TheCustomer::LookTemplate(n),
                                [n](nf::Scene& s, nf::Transform* parent) -> nf::GameObject& {
                                  return BuildLook(s, parent, n);
                                });
  // The customer itself has no visible parts here; its looks are separate templates.
  nf::Scene::RegisterTemplate(kCustomerTemplate,
                              [](nf::Scene& s, nf::Transform* parent) -> nf::GameObject& {
                                nf::GameObject& o = s.CreateObject("TheCustomer", parent);
                                o.AddComponent<TheCustomer>();
                                return o;
                              });
  nf::Scene::RegisterTemplate(kCounterCoinTemplate,
                              [](nf::Scene& s, nf::Transform* parent) -> nf::GameObject& {
                                nf::GameObject& o = s.CreateObject("Cash3D", parent);
                                o.AddComponent<nf::MeshRenderer>("store_coin");
                                return o;
                              });
  nf::SpriteLibrary::Register("store_icon_ads", 64, 64, PaintAdsIcon);
  // The image is 100 by 40 and the plaque is laid out at 2 by 0.8, the same proportion, so the
  // round corners are not stretched.
  nf::SpriteLibrary::Register("stall_plaque", 100, 40, [](nf::Image& im) {
    im.Shape(
        [](nf::Vec2 p) {
          return nf::Image::RoundRect(p, {1, 1}, {99, 39}, 12);
        },
        Hex(0x4A2C12));
    im.Shape(
        [](nf::Vec2 p) {
          return nf::Image::RoundRect(p, {4, 4}, {96, 36}, 9);
        },
        Hex(0xF6E3BF));
  });
}

// Assembles one stall and fills in the pointers TheStore works with. Parts under Group3D stay
// hidden with it until the stall is bought, while the price spot, coin zone and speed effect hang
// from the root, independent of it.
TheStore& BuildStall(nf::Scene& s, nf::Transform& parent, int storeIndex, int myLevel,
                     bool unlockByAd, nf::Vec3 at) {
  nf::GameObject& o = s.CreateObject("TheStore[" + std::to_string(storeIndex) + "]", &parent);
  // Inactive until the end of the function, so TheStore does not go live with half of its pointers
  // unset.
  o.SetActive(false);
  o.tag = Tag::StoreTag;
  o.transform().SetPosition(at);
  // A trigger reports the walker's presence without blocking him; the solid walls belong to the
  // stall model.
  o.AddComponent<nf::BoxCollider>(nf::Vec3(0, 0.5f, 0), nf::Vec3(1.f)).SetTrigger(true);
  auto& stall = o.AddComponent<TheStore>();
  stall.MyLevel = myLevel;
  stall.storeIndex = storeIndex;
  stall.NeedUnlockByAd = unlockByAd;
  stall.WayPaths = kWayPaths;
  nf::Transform& t = o.transform();

  // Locked: the price spot, or the lock of the stall after next. A stall unlocked by a video
  // shows the video's icon in place of the coin.
  const auto adIcon = [&](nf::Transform& price) {
    // Built whether or not this stall is unlocked by a video, and hidden at first. The choice
    // between coin and video icon is left to the stall, which holds both.
    nf::GameObject& ads = FlatWidget(s, "iconAds", price, nf::Vec3(0, 0.08f, 0), nf::Vec2(0.9f));
    AddSprite(ads, "store_icon_ads");
    ads.SetActive(false);
    stall.iconAds = &ads;
  };
  const PriceSpot spot = BuildPriceSpot(s, t,
                                        {.outline = nullptr,
                                         .pad = "store_pricepad",
                                         .ring = 1.9f,
                                         .coinName = "iconCash",
                                         .coinAt = nf::Vec3(0, 0.08f, 0.34f),
                                         .coin = 0.5f,
                                         .label = nf::Vec2(1.7f, 0.55f),
                                         .fontSize = 0.45f,
                                         .lock = 1.f},
                                        adIcon);
  stall.priceGroup = &spot.priceGroup;
  stall.circleFill = &spot.circleFill;
  stall.iconCash = &spot.coin;
  stall.priceLabel = &spot.priceLabel;
  stall.lockGroup = &spot.lockGroup;

  // Bought: the stall, its keeper, the bowl on the counter and the coin tray.
  nf::GameObject& group = Hidden(s, "Group3D", t);
  nf::Transform& g = group.transform();
  stall.Group3D = &group;
  // An empty holder, separate from the keeper and counter things, so a stall model can be put in
  // or replaced without touching them.
  stall.Store3D = &s.CreateObject("Store3D", &g);
  BuildKeeper(s, g, stall);
  nf::GameObject& bowl = Prop(s, "bowl3D", "bowl", g, nf::Vec3(-0.35f, 1.28f, -0.35f), 0, 0.7f);
  bowl.SetActive(false);
  stall.bowl3D = &bowl;
  Prop(s, "coinTray", "store_cashpad", g, kCoinTray);

  // The stall's two levels on a plaque before it, by the icons of the upgrade popup's rows.
  nf::GameObject& info = s.CreateObject("infoGroup", &g);
  // The flat pieces are stacked at slightly different heights, plaque at 0.04 and icons at 0.06,
  // because surfaces at equal height would flicker through each other.
  info.transform().SetLocalPosition(nf::Vec3(-2.4f, 0, -1.4f));
  AddSprite(FlatWidget(s, "plaque", info.transform(), nf::Vec3(0, 0.04f, 0), nf::Vec2(2.f, 0.8f)),
            "stall_plaque");
  AddSprite(
      FlatWidget(s, "priceIcon", info.transform(), nf::Vec3(-0.62f, 0.06f, 0), nf::Vec2(0.6f)),
      "store_icon_price");
  stall.storeLevelLabel =
      &WorldText(s, "storeLevelLabel", info.transform(), nf::Vec3(-0.2f, 0.3f, 0));
  AddSprite(FlatWidget(s, "speedIcon", info.transform(), nf::Vec3(0.38f, 0.06f, 0), nf::Vec2(0.6f)),
            "store_icon_speed");
  stall.speedLevelLabel =
      &WorldText(s, "speedLevelLabel", info.transform(), nf::Vec3(0.8f, 0.3f, 0));
  stall.infoGroup = &info;

  // Stands on the same spot as the plaque, slightly higher, and starts hidden.
  nf::GameObject& circle = Hidden(s, "popUpCircleGroup", g);
  circle.transform().SetLocalPosition(nf::Vec3(-2.4f, 0, -1.4f));
  AddSprite(FlatWidget(s, "circleBack", circle.transform(), nf::Vec3(0, 0.05f, 0), nf::Vec2(1.7f)),
            "ring", Hex(0x4A2C12));
  // Same size as the dark ring and 0.01 above it, so the dark ring shows wherever the green one is
  // not yet filled.
  stall.popUpCircleFill = &AddSprite(
      FlatWidget(s, "popUpCircleFill", circle.transform(), nf::Vec3(0, 0.06f, 0), nf::Vec2(1.7f)),
      "ring", Hex(0x7FE36B));
  stall.popUpCircleGroup = &circle;

  // The counter's coin zone, which the walker collects from.
  nf::GameObject& zone = s.CreateObject("coinZone", &t);
  // A different tag from the stall's own trigger, which lets the two be told apart on contact. The
  // box is centred on the tray and covers x from 1.75 to 4.45 and z from -0.35 to 2.35 around the
  // stall.
  zone.tag = Tag::GEM;
  zone.transform().SetLocalPosition(kCoinTray);
  zone.AddComponent<nf::BoxCollider>(nf::Vec3(0, 0.5f, 0), nf::Vec3(2.7f, 1.f, 2.7f))
      .SetTrigger(true);

  nf::GameObject& fast = Prop(s, "speedUpParticle", "store_speedup", t, nf::Vec3(0.f));
  fast.SetActive(false);
  stall.speedUpParticle = &fast;

  // Last step: by now all the pointers set above are in place.
  o.SetActive(true);
  return stall;
}

// Call this after the area context and store manager have been created. If either is missing its
// template name is skipped silently, and one created later is not given it.
void BuildStalls(nf::Scene& s, nf::Transform& storeRoot, nf::Transform& /*hudCanvas*/) {
  RegisterStoreTemplates();
  if (auto* context = s.FindObjectOfType<AreaContext>(true)) context->Cash3D = kCounterCoinTemplate;
  if (auto* manager = s.FindObjectOfType<StoreManager>(true))
    manager->theCustomerBase = kCustomerTemplate;

  nf::GameObject& street = s.CreateObject("Stalls", &storeRoot);
  // Laid out in world coordinates, wherever the store's root stands.
  street.transform().SetPosition(nf::Vec3(0.f));
  // The identity rotation, w first. Position and rotation of the root are cancelled this way, but
  // a scale on it would still reach the stalls.
  street.transform().SetRotation(nf::Quat(1, 0, 0, 0));

  // Front row left to right, middle row back again, then the back row: the order a player walks.
  // Stalls 4 and 9 come up beside a coin stall (after 2 and 7) and cost a video instead.
  constexpr std::array<float, 5> kColumns = {-65.4f, -56.7f, -48.f, -39.3f, -30.6f};
  constexpr std::array<float, 3> kRows = {-59.5f, -51.5f, -43.5f};
  // Stall indexes count from 0 and order numbers from 1, so the two video stalls are indexes 3 and
  // 8.
  for (int i = 0; i < kStalls; ++i) {
    const int row = i / 5, col = i % 5;
    // The middle row is mirrored and the last row moved one column in. Index 5 gets column 4,
    // right behind index 4; index 6 gets column 3, x -39.3; indexes 10 to 12 get columns 1 to 3,
    // centred behind the others.
    const size_t column = static_cast<size_t>(row == 1 ? 4 - col : row == 2 ? col + 1 : col);
    const int myLevel = i + 1;
    BuildStall(s, street.transform(), i, myLevel, myLevel == 4 || myLevel == 9,
               nf::Vec3(kColumns[column], 0, kRows[static_cast<size_t>(row)]));
  }
}
