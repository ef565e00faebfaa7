#pragma once
// Models by name: registered from code, or read from "<name>.json" in the search folder.
//
// A model file lists parts, each a primitive with its parameters, placed in the model:
//   { "parts": [ { "primitive": "box", "size": [1, 0.5, 1], "position": [0, 0.25, 0],
//                  "rotation": [0, 45, 0], "scale": [1, 1, 1], "color": "#C8874A" } ] }
// primitive: box | prism (size [x, y, z]), plane (size [x, z]), cylinder | cone | capsule
// (radius, height, sides), sphere (radius, sides), icosphere (radius, detail),
// ring (radius, thickness, sides, segments), disc (radius, sides, edgeColor: flat, facing up, its
// colour running from color in the middle to edgeColor at the rim). rotation is Euler degrees;
// colour "#RRGGBB" or
// "#RRGGBBAA". A model stands on y = 0 and faces +z, its forward. A file that cannot be read or
// fails validation logs one line and yields the placeholder, so a bad asset shows on screen instead
// of stopping the game.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/render/Model.h"

namespace nf {

class ModelLibrary {
 public:
  ModelLibrary();

  // The source tree's assets/models folder unless the app sets another.
  static std::filesystem::path DefaultSearchPath();
  void SetSearchPath(std::filesystem::path folder);

  // Replaces any model of that name (its revision moves on, so the renderer re-uploads it).
  void Register(const std::string& name, Mesh mesh);
  // Loads on first request. The reference stays valid for the library's life; the placeholder
  // stands in for a model that cannot be loaded.
  const Model& Get(const std::string& name);

  // Builds the mesh a model file describes; nullopt with `error` set when it is invalid.
  static std::optional<Mesh> Parse(const std::string& json, std::string& error);
  static Mesh PlaceholderMesh();

 private:
  std::filesystem::path searchPath_;
  std::map<std::string, Model, std::less<>> models_;
};

}  // namespace nf
