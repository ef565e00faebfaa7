#include "game/flow/MainManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/ads/AdManager.h"
#include "game/ads/InitTracking.h"
#include "game/core/UserData.h"
#include "game/flow/SceneNavigator.h"
#include "game/flow/TitleButtonBatterySaver.h"
#include "game/flow/TitleButtonLanguage.h"
#include "game/presentation/BGMManager.h"
#include "game/presentation/SEManager.h"

MainManager& MainManager::Launch(nf::Scene& scene) {
  // Before anything of the scene reads its texts.
  TitleButtonLanguage::Apply();
  return scene.CreateObject("MainManager").AddComponent<MainManager>();
}

void MainManager::Init() {
  // There is one scene, so nothing is needed to keep this object across scene loads.
  nf::Time::SetTimeScale(1.f);
  nf::Time::SetTargetFrameRate(60);
  TitleButtonBatterySaver::Apply();
  nf::Scene& s = scene();
  nf::Transform* root = &transform();
  s.CreateObject("SceneNavigator", root).AddComponent<SceneNavigator>();
  nf::GameObject& audio = s.CreateObject("AudioManager", root);
  audio.AddComponent<BGMManager>();
  audio.AddComponent<SEManager>();
  nf::GameObject& analytics = s.CreateObject("AnalyticController", root);
  analytics.AddComponent<InitTracking>();
  analytics.AddComponent<AdManager>();
}

void MainManager::Update() {
  sinceSave_ += nf::Time::deltaTime();
  if (!UserData::TakeSaveRequest() && sinceSave_ < kAutosaveSeconds) return;
  sinceSave_ = 0.f;
  UserData::SaveProgress();
}

void MainManager::OnApplicationPause(bool paused) {
  if (!paused) return;
  // The records first, so that the flush of Save() takes them along.
  UserData::OnWriteRecords.Raise();
  UserData::Save();
}

void MainManager::OnApplicationQuit() { UserData::Save(); }
