// nf-synth OUT: renders every clip of the game into OUT/Audio/SE and OUT/Audio/BGM.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/synth/Clips.h"
#include "tools/synth/Effects.h"
#include "tools/synth/Music.h"

// Walks kClips in order and stops at the first failure, leaving files already written in place.
// Exit code 2 means wrong usage, 1 a missing recipe or failed write.
int main(int argc, char** argv) {
  using namespace nf::synth;
  if (argc != 2) {
    std::fprintf(stderr, "usage: nf-synth OUT_DIR\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  int written = 0;
  for (const ClipEntry& clip : kClips) {
    // Music is wrapped in an optional so both branches share a type; only effects can come back
    // empty.
    auto wave = clip.folder == Folder::BGM ? std::optional(RenderMusic()) : RenderEffect(clip.name);
    if (!wave) {
      std::fprintf(stderr, "nf-synth: no recipe for %.*s\n", static_cast<int>(clip.name.size()),
                   clip.name.data());
      return 1;
    }
    auto folder = out / FolderPath(clip.folder);
    // The error code keeps this call from throwing; if the folder is unusable, Write below reports
    // it.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    auto error = wave->Write(folder / (std::string(clip.name) + ".wav"));
    if (!error.empty()) {
      std::fprintf(stderr, "nf-synth: %s\n", error.c_str());
      return 1;
    }
    ++written;
  }
  std::printf("nf-synth: %d clips in %s\n", written, out.string().c_str());
  return 0;
}
