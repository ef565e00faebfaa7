#pragma once
// A small scene that exercises the engine end to end: ground, low-poly props, a walker steered
// by dragging, a button that clicks, a label in both scripts, a tweened object.
namespace nf {
class Application;
}

void BuildDemoScene(nf::Application& app);
