// The three vendors: each a buyer by his cart at the side of his area, with the pad where the
// farmer stands for the offer; and the sell popup they share, whose buttons go to the farm's.
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/characters/Animator.h"
#include "game/core/Texts.h"
#include "game/delivery/RanchVendorManager.h"
#include "game/delivery/SeaVendorManager.h"
#include "game/delivery/VendorManager.h"
#include "scene/SceneContext.h"
#include "scene/kit/PopupKit.h"
#include "scene/kit/SceneKit.h"
#include "scene/storage/StorageScene.h"

using nf::Vec2;
using nf::Vec3;

namespace {

constexpr const char* kLoadedCart = "Prefabs/VENDOR/FruitFull";
// The vendor group's own units: the loaded cart stands at (-30, 0, 15) of it, beside the cart.
constexpr float kContentScale = 0.05f;
const Vec2 kCentre(0.5f);

void RegisterLoadedCart() {
  if (nf::Scene::HasTemplate(kLoadedCart)) return;
  nf::Scene::RegisterTemplate(kLoadedCart,
                              [](nf::Scene& s, nf::Transform* parent) -> nf::GameObject& {
                                nf::GameObject& o = s.CreateObject("fruitFull", parent);
                                o.transform().SetLocalScale(Vec3(1.4f / kContentScale));
                                Prop(s, "Load", "vendor_load", o.transform(), Vec3(0));
                                return o;
                              });
}

// A buyer in a cap beside his cart, turned by `yaw` (180: toward the camera).
template <typename V>
V& VendorAt(nf::Scene& s, const std::string& name, nf::Transform& areaRoot, Vec3 world, float yaw,
            Vec3 padWorld, uint32_t shirt, nf::GameObject& popup, nf::Label& price) {
  nf::GameObject& o = s.CreateObject(name, &areaRoot);
  o.transform().SetPosition(world);
  o.SetActive(false);
  auto& vendor = o.AddComponent<V>();

  nf::GameObject& content = s.CreateObject("content", &o.transform());
  content.transform().SetLocalRotation(nf::EulerDegrees(0, yaw, 0));
  content.transform().SetLocalScale(Vec3(kContentScale));
  content.SetActive(false);
  const float unit = 1.f / kContentScale;
  // The cart at his side, the loaded one (after a sale) at his other side.
  Prop(s, "Cart", "vendor_cart", content.transform(), Vec3(38, 0, -8), 90, 1.4f * unit);
  nf::GameObject& buyer = s.CreateObject("theBuyer", &content.transform());
  buyer.transform().SetLocalScale(Vec3(1.8f * unit));
  nf::GameObject& body = s.CreateObject("body", &buyer.transform());
  nf::Transform& b = body.transform();
  Prop(s, "legs", "store_customer_legs", b, Vec3(0));
  Prop(s, "shirt", "store_customer_shirt", b, Vec3(0, 0.3f, 0), 0, 1.f, Hex(shirt));
  Prop(s, "head", "store_customer_head", b, Vec3(0, 0.3f, 0), 0, 1.f, Hex(0xF1C7A0));
  Prop(s, "hair", "store_hair_cap", b, Vec3(0, 0.3f, 0), 0, 1.f, Hex(0x2F3A56));
  auto& animator = buyer.AddComponent<Animator>();
  animator.body = &body;

  nf::GameObject* pad = nullptr;
  vendor.popUpCircleFill = &PopupPad(s, "vendorPoint", o.transform(), padWorld, &pad);
  vendor.vendorPoint = pad;
  pad->SetActive(false);
  vendor.content = &content;
  vendor.theBuyer = &animator;
  vendor.popupUI = &popup;
  vendor.priceText = &price;
  vendor.fruitFullBase = kLoadedCart;
  o.SetActive(true);
  return vendor;
}

}  // namespace

void BuildVendors(SceneContext& ctx) {
  nf::Scene& s = ctx.scene;
  RegisterLoadedCart();

  nf::GameObject& popup = PopupRoot(s, "popupUI", ctx.hud);
  nf::Transform& root = popup.transform();
  PopupFrame(s, root, "pop_upgrade_factory", Vec2(0));
  PopupTitle(s, root, 280, Texts::VendorTitle.Get(), 34);
  nf::Button& close = CloseButton(s, "buttonClose", root, 300);
  Text(s, "offer", root, Vec2(0, 120), Vec2(420, 90), Texts::VendorOffer.Get(), 30, kInk);
  nf::GameObject& coin = Widget(s, "coin", root, kCentre, Vec2(-72, 0), Vec2(64, 64));
  AddSprite(coin, "pop_coin").raycastTarget = false;
  // Read from its left end, which the code moves left as the price grows longer.
  auto& price = LeftLabel(s, "priceText", root, Vec2(0), Vec2(260, 80), "", 46, Hex(0xFFD24A));
  price.outlineWidth = 4.f;
  price.outlineColor = kOutline;
  price.rectTransform().SetPivot(Vec2(0.f, 0.5f));
  nf::GameObject& sell = Widget(s, "buttonSell", root, kCentre, Vec2(0, -150), Vec2(220, 90));
  AddSprite(sell, "btn_green");
  nf::Button& sellButton = sell.AddComponent<nf::Button>();
  Text(s, "buttonSellText", sell.transform(), Vec2(0, 4), Vec2(200, 70), Texts::Sell.Get(), 34,
       nf::Color{}, 2.5f, Hex(0x1F4F0C));

  nf::Transform* farm = ctx.world.Find("Farm");
  nf::Transform* ranch = ctx.world.Find("Ranch");
  nf::Transform* sea = ctx.world.Find("Sea");
  if (!farm || !ranch || !sea) return;
  // Each at the edge of his farmer's rectangle, clear of the fields, barns and pads.
  auto& farmVendor = VendorAt<VendorManager>(s, "VendorManager", *farm, Vec3(-111.5f, 0, -119.f), 0,
                                             Vec3(-111.5f, 0, -115.5f), 0x3F8FD2, popup, price);
  auto& ranchVendor =
      VendorAt<RanchVendorManager>(s, "RanchVendorManager", *ranch, Vec3(-330.5f, 0, -95.5f), 150,
                                   Vec3(-328.f, 0, -99.5f), 0xD9534F, popup, price);
  auto& seaVendor =
      VendorAt<SeaVendorManager>(s, "SeaVendorManager", *sea, Vec3(-528.f, 0, -86.f), 140,
                                 Vec3(-525.f, 0, -89.5f), 0x2FA37A, popup, price);
  farmVendor.ranchVendorManager = &ranchVendor;
  farmVendor.seaVendorManager = &seaVendor;
  sellButton.onClick.Subscribe(&farmVendor, &VendorManager::OnButtonSellClicked);
  close.onClick.Subscribe(&farmVendor, &VendorManager::OnButtonClosePopupClicked);
}
