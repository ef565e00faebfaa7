// noodlefarm: the game window, or the headless runner with the automation console, or a
// subcommand (noodlefarm --help lists them).
#include <iostream>
#include <string>
#include <vector>

#include "app/DemoScene.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/Report.h"
#include "engine/app/Application.h"
#include "engine/storage/DataDirectory.h"
#include "game/core/SavedCatalogue.h"
#include "game/core/UserData.h"
#include "game/flow/InvariantChecker.h"
#include "game/presentation/SoundDevice.h"
#include "scene/GameScene.h"
#include "tools/savejson/SaveCommand.h"

namespace {
// The store, the defaults and the sound device go in before the scene is built, so they are in
// place for whatever its construction reads or plays.
void BuildGame(nf::Application& app) {
  UserData::Install(app.sharedStore());
  app.SetDefaults(&SavedCatalogue::DefaultOf);
  SoundDevice::Install(&app.audio());
  BuildGameScene(app.scene());
  // A recorded, replayed or autoplayed run also proves the game's invariants all the way.
  const nf::Options& o = app.options();
  if (!o.record.empty() || !o.replay.empty() || o.autoplay)
    InvariantChecker::Install(app.scene(), [&app](const std::string& why) { app.Fail(why); });
}
}  // namespace

int main(int argc, char** argv) {
  nf::Options options;
  // A value here means the run is already decided, and it becomes the exit code.
  if (auto done = nf::Options::Parse({argv, argv + argc}, options, std::cout, std::cerr))
    return *done;
  if (options.command == "save") {
    const std::string dir = options.dataDir.empty() ? nf::DefaultDataDirectory() : options.dataDir;
    return RunSaveCommand(options.save, dir, std::cout, std::cerr);
  }
  // Set ahead of the branches below, so simulate and the normal run both carry it.
  options.audioRoot = NF_AUDIO_ROOT;
  if (options.command == "simulate")
    return nf::RunSimulate(options, "/proc/self/exe", BuildGame, std::cout, std::cerr);
  // The options are moved from here, so later code reads them through app.options().
  nf::Application app(std::move(options));
  const nf::Options& o = app.options();
  if (o.autoplay) {
    // The captured references stay valid because app lives in main until Run returns. The bot's
    // result becomes the driver's 0 or 1.
    app.SetDriver([&app, &o] {
      nf::Autopilot bot(app, {o.untilLevel, o.minutes, o.verbose}, std::cout);
      bot.halted = [&app] { return app.failed(); };
      return bot.Run() ? 0 : 1;
    });
  }
  // The demo swaps the builder, so nothing BuildGame installs, the invariant checker included, is
  // set up by it there.
  return app.Run(o.demo ? BuildDemoScene : BuildGame);
}
