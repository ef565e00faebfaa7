#pragma once
// The common base of the sound-effect and music players: a pool of channels on the shared sound
// device, the clips of one resource folder by name, and the player's mute settings. A concrete
// player fills in its folder, channel count, volume and loop flag in Init() and then calls this
// Init().
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Singleton.h"
#include "game/core/UserData.h"
#include "game/presentation/AudioSource.h"
#include "game/presentation/SoundDevice.h"
#include "game/presentation/SoundListener.h"

template <typename T>
class AudioManager : public Singleton<T> {
 public:
  void ChangePitch(float pitch) {
    if (pitch == _pitch) return;
    _pitch = pitch;
    for (AudioSource& source : _audioSourceList) source.SetPitch(pitch);
  }

  virtual void SetIsMute(bool isMute) { _isMute = isMute; }
  virtual void SetIsMuteBGM(bool isMuteBGM) { _isMuteBGM = isMuteBGM; }
  virtual bool IsBGM() const = 0;

 protected:
  void Init() override {
    nf::GameObject& self = this->gameObject();
    if (!self.template GetComponent<SoundListener>()) self.template AddComponent<SoundListener>();

    nf::AudioDevice& device = SoundDevice::Get();
    if (_firstChannel + _audioSourceNum > device.ChannelCount()) {
      nf::Log::Write(this->TypeName() + ": the sound device has " +
                     std::to_string(device.ChannelCount()) + " channels, fewer than needed");
    }
    for (int i = 0; i < _audioSourceNum; ++i) {
      AudioSource& source = _audioSourceList.emplace_back(_firstChannel + i);
      source.SetPitch(_pitch);
      source.SetVolume(_volumeDefult);
      source.SetLoop(_isLoop);
    }

    // The device keeps the samples; the table knows which names this player may play.
    for (std::string& name : device.LoadFolder(_audioDirectoryPath)) {
      _audoClipDic.insert(std::move(name));
    }
  }

  void Start() override {
    // A duplicate was never set up and has no channels to follow the settings with.
    if (Singleton<T>::InstanceIfAny() != this) return;
    _isMute = UserData::IsMute.Get();
    UserData::OnChangeMuteSetting.Subscribe(this, &AudioManager::SetIsMute);
    _isMuteBGM = UserData::IsMuteBGM;
    UserData::OnChangeMuteBGMSetting.Subscribe(this, &AudioManager::SetIsMuteBGM);
  }

  // The settings' events are static and outlive a scene.
  void OnDestroy() override {
    UserData::OnChangeMuteSetting.Unsubscribe(this, &AudioManager::SetIsMute);
    UserData::OnChangeMuteBGMSetting.Unsubscribe(this, &AudioManager::SetIsMuteBGM);
  }

  float _pitch = 1.f;
  std::string _nextAudioName;
  bool _isMute = false;
  bool _isMuteBGM = false;
  std::vector<AudioSource> _audioSourceList;
  int _audioSourceNum = 0;
  float _volumeDefult = 1.f;
  bool _isLoop = false;
  std::set<std::string, std::less<>> _audoClipDic;
  std::string _audioDirectoryPath;
  // Where this player's slice of the shared device's channels begins.
  int _firstChannel = 0;
};
