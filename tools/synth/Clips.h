#pragma once
// Every sound the game plays, by the clip name it asks for, and the folder it lives in. The
// synthesiser renders exactly this list; the game's own name constants must match it.
#include <array>
#include <string_view>

namespace nf::synth {

enum class Folder { SE, BGM };

struct ClipEntry {
  std::string_view name;
  Folder folder;
};

constexpr std::string_view FolderPath(Folder folder) {
  return folder == Folder::BGM ? "Audio/BGM" : "Audio/SE";
}

constexpr int kSampleRate = 44100;
// The music loop: 16 bars of 4/4 at 80 beats a minute.
constexpr double kMusicBeat = 0.75;
constexpr int kMusicBeats = 64;
constexpr double kMusicSeconds = kMusicBeat * kMusicBeats;
// Peak levels in dBFS: effects a little above the music, which the game plays at half volume.
constexpr double kEffectPeakDb = -6.0;
constexpr double kMusicPeakDb = -8.0;
// Effects are also held to one loudness (the RMS of their loudest 50 ms), so a long chord does
// not stand out over a click.
constexpr double kEffectLoudestRmsDb = -18.0;

inline constexpr std::array kClips = {
    ClipEntry{"BGM_Forest_Light_Wind", Folder::BGM},
    ClipEntry{"buble02", Folder::SE},
    ClipEntry{"buble04", Folder::SE},
    ClipEntry{"button-click", Folder::SE},
    ClipEntry{"car", Folder::SE},
    ClipEntry{"cash-register-fake-88639", Folder::SE},
    ClipEntry{"Click", Folder::SE},
    ClipEntry{"eat02", Folder::SE},
    ClipEntry{"eat03", Folder::SE},
    ClipEntry{"eat04", Folder::SE},
    ClipEntry{"eat05", Folder::SE},
    ClipEntry{"Energy_Get", Folder::SE},
    ClipEntry{"Energy_Lose", Folder::SE},
    ClipEntry{"etfx_explosion_sparkle2", Folder::SE},
    ClipEntry{"etfx_shoot_magic", Folder::SE},
    ClipEntry{"Failed", Folder::SE},
    ClipEntry{"Gacha", Folder::SE},
    ClipEntry{"get_item", Folder::SE},
    ClipEntry{"get_item_2", Folder::SE},
    ClipEntry{"grass_step", Folder::SE},
    ClipEntry{"grass_step_2", Folder::SE},
    ClipEntry{"hit_p12", Folder::SE},
    ClipEntry{"item_unlock", Folder::SE},
    ClipEntry{"item-equip-6904", Folder::SE},
    ClipEntry{"opendoor", Folder::SE},
    ClipEntry{"powerupdrink_popup", Folder::SE},
    ClipEntry{"Result_total", Folder::SE},
    ClipEntry{"SE_Alarm", Folder::SE},
    ClipEntry{"SE_button_2", Folder::SE},
    ClipEntry{"SE_Clear", Folder::SE},
    ClipEntry{"SE_Click_1", Folder::SE},
    ClipEntry{"SE_Cutting", Folder::SE},
    ClipEntry{"SE_Decor", Folder::SE},
    ClipEntry{"SE_Foot_Farm", Folder::SE},
    ClipEntry{"SE_Foot_Farm_L", Folder::SE},
    ClipEntry{"SE_Foot_Farm_R", Folder::SE},
    ClipEntry{"SE_Foot_L", Folder::SE},
    ClipEntry{"SE_Foot_R", Folder::SE},
    ClipEntry{"SE_Foot_Water", Folder::SE},
    ClipEntry{"SE_Getcash", Folder::SE},
    ClipEntry{"se_maoudamashii_se_sound12", Folder::SE},
    ClipEntry{"SE_mixkit_1", Folder::SE},
    ClipEntry{"SE_mixkit_2", Folder::SE},
    ClipEntry{"SE_Select_Vege", Folder::SE},
    ClipEntry{"SE_steam", Folder::SE},
    ClipEntry{"SE_Step_water_1", Folder::SE},
    ClipEntry{"SE_Step_water_2", Folder::SE},
    ClipEntry{"SE_switch", Folder::SE},
    ClipEntry{"SE_ToCuttingBoard", Folder::SE},
    ClipEntry{"SE_unlocking", Folder::SE},
    ClipEntry{"SE_w_step_1", Folder::SE},
    ClipEntry{"SE_w_step_2", Folder::SE},
    ClipEntry{"SE_water", Folder::SE},
    ClipEntry{"soft-grass-foot-step", Folder::SE},
    ClipEntry{"sunshine", Folder::SE},
    ClipEntry{"swing", Folder::SE},
    ClipEntry{"thanhtruot", Folder::SE},
};

}  // namespace nf::synth
