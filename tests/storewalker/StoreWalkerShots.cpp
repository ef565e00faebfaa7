// Renders the stall upgrade popup, the out-of-stock notice, the alarm banner and the stock
// panel offscreen into <temp>/noodlefarm-store-*.png, for a look when changing them.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "game/core/UserData.h"
#include "game/flow/GameManager.h"
#include "game/store/StoreManager.h"
#include "scene/kit/SceneKit.h"
#include "scene/kit/Sprites.h"
#include "scene/storage/StorageSprites.h"
#include "scene/store/StoreManagerScene.h"
#include "tests/support/OffscreenView.h"

// Builds a store scene by hand, then puts it through five states and saves a picture of each. The
// stock panel comes from values written straight to UserData, while the popups and the alarm come
// from calls on the StoreManager instance. Frames are played before each picture so the scene can
// react to the change just made. The program returns 1 when no GL context can be made; a picture
// that fails is only reported on stdout.
int main() {
  UserData::Install(std::make_shared<nf::MemoryKeyValueStore>());
  // The same two values BuiltSceneAfterTutorial() sets for a player with both tutorials done.
  UserData::TutorialIndex = 12;
  UserData::IsBarTutorial = 0;
  nf::test::OffscreenView view;
  if (!view.ok()) return 1;
  // Declared after the view so that it is destroyed first: its textures belong to the view's GL
  // context.
  nf::Scene s;
  s.MakeCurrent();
  RegisterGameSprites();
  RegisterStorageSprites();

  nf::GameObject& root = s.CreateObject("Game");
  // Everything below hangs under this inactive root, so nothing becomes active in the hierarchy
  // until the whole scene stands.
  root.SetActive(false);
  auto& gm = s.CreateObject("GameManager", &root.transform()).AddComponent<GameManager>();
  nf::GameObject& street = s.CreateObject("Store", &root.transform());
  street.transform().SetLocalPosition(nf::Vec3(-45.25f, 0, -58.25f));
  Slab(s, "StoreGround", street.transform(), nf::Vec3(0), nf::Vec3(100, 1, 90), Hex(0xE6D3B3),
       true);
  Lighting(s, street.transform(), nf::Vec3(50, -40, 0), Hex(0xFFE8C8), 0.64f, Hex(0x857A8A));
  nf::GameObject& hud = s.CreateObject("Hud", &root.transform());
  hud.AddComponent<nf::Canvas>();
  BuildStoreManager(s, street.transform(), hud.transform());
  nf::GameObject& cam = s.CreateObject("MainCamera", &root.transform());
  cam.tag = "MainCamera";
  // At a pitch of 50 degrees, a camera 30.6 up looks at ground 30.6 / tan 50 = 25.7 ahead, so the
  // picture centres on (-45.25, 0, -50.25).
  cam.transform().SetLocalPosition(nf::Vec3(-45.25f, 0, -50.25f) + nf::Vec3(0, 30.6f, -25.7f));
  cam.transform().SetLocalRotation(nf::EulerDegrees(50, 0, 0));
  auto& camera = cam.AddComponent<nf::Camera>();
  camera.orthographicSize = 14.5f;
  camera.backgroundColor = Hex(0xF6D8B0);
  root.SetActive(true);
  gm.sceneType = SceneType::Store;
  view.Run(s, 2);

  // The stock panel with a few goods, one low, one plentiful.
  UserData::VatMiCuaHang = 820;
  UserData::GiaCuaHang = 240;
  UserData::BapCaiCuaHang = 60;
  UserData::TrungGaCuaHang = 130;
  UserData::TomCuaHang = 12;
  view.Run(s, 2);
  view.Show(s, "store-stock");

  StoreManager& manager = *StoreManager::Instance();
  UserData::Coins = 2500;
  manager.ShowStoreInfo(3, 4, 3);
  view.Run(s, 2);
  view.Show(s, "store-upgrade");
  // The first popup is still open here; this call changes what it shows, and only then is it
  // closed.
  manager.ShowStoreInfo(10, 4, 3);
  view.Run(s, 2);
  view.Show(s, "store-upgrade-max");
  manager.OnButtonClosePopupClicked();
  manager.isShowingUIStatus = 0;

  manager.ShowPopupOutOfVegetable();
  view.Run(s, 2);
  view.Show(s, "store-out-of-stock");
  manager.OnButtonClosePopupOutOfVegetable();

  manager.ShowCaution();
  // Half a second of game time, against the two frames the other pictures get.
  view.Run(s, 30);
  view.Show(s, "store-alarm");
  return 0;
}
