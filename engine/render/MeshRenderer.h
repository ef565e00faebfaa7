#pragma once
// Draws a model from the model library at its object's transform.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace nf {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::string modelName, Color tintColor = {})
      : model(std::move(modelName)), tint(tintColor) {}

  std::string model;
  // Multiplied into the model's vertex colours (one model, many paint jobs); an alpha below 1
  // draws it see-through.
  Color tint;
  bool visible = true;

  std::string TypeName() const override { return "MeshRenderer"; }
};

}  // namespace nf
