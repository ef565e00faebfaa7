// noodlefarm: the game window, or the headless runner with the automation console.
#include <iostream>
#include <string>
#include <vector>

#include "app/DemoScene.h"
#include "engine/app/Application.h"
#include "game/core/SavedCatalogue.h"
#include "game/core/UserData.h"
#include "game/presentation/SoundDevice.h"
#include "scene/GameScene.h"

namespace {
void BuildGame(nf::Application& app) {
  UserData::Install(app.sharedStore());
  app.SetDefaults(&SavedCatalogue::DefaultOf);
  SoundDevice::Install(&app.audio());
  BuildGameScene(app.scene());
}
}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  nf::Options options;
  if (auto error = nf::Options::Parse(args, options)) {
    std::cerr << *error << "\n" << nf::Options::Usage("noodlefarm");
    return 2;
  }
  if (options.help) {
    std::cout << nf::Options::Usage("noodlefarm");
    return 0;
  }
  options.audioRoot = NF_AUDIO_ROOT;
  nf::Application app(std::move(options));
  return app.Run(app.options().demo ? BuildDemoScene : BuildGame);
}
