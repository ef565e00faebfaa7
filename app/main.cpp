// noodlefarm: the game window, or the headless runner with the automation console.
#include <iostream>
#include <string>
#include <vector>

#include "app/DemoScene.h"
#include "engine/app/Application.h"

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
  return app.Run(BuildDemoScene);
}
