/*
 * Turns model names into meshes, keeping each result in a map so that a name is tried on disk at
 * most once. Get looks for a stored model first, then hands the file's text to Parse, which sends
 * each part through PartReader and BuildPrimitive and merges the results. Validation failures
 * travel as Invalid exceptions that end in Parse as an error text; Get logs it and stores the
 * placeholder. Register writes to the same map, so a model registered before its first Get is
 * never looked for on disk.
 */
#include "engine/render/ModelLibrary.h"

#include <cmath>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Primitives.h"

namespace nf {
namespace {

using nlohmann::json;

constexpr size_t kMaxParts = 256;

// Its own type, so the catch in Parse takes validation failures and lets other exceptions, such as
// a failed allocation, pass through.
struct Invalid : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads one part, naming the part and key in every complaint.
class PartReader {
 public:
  // Keeps a reference to the part, so the parsed document must outlive the reader. The index
  // counts from 0: the first part is reported as "part 0".
  PartReader(const json& part, size_t index)
      : part_(part), where_("part " + std::to_string(index)) {}

  // Takes the keys special to one primitive and adds those that all parts share. Rejecting the
  // rest turns a misspelt key into an error, where the readers below would quietly use their
  // fallback.
  void Allow(std::vector<std::string> keys) {
    for (const char* k : {"primitive", "name", "position", "rotation", "scale", "color"})
      keys.emplace_back(k);
    for (const auto& [key, value] : part_.items())
      if (std::find(keys.begin(), keys.end(), key) == keys.end())
        Fail("unknown key \"" + key + "\"");
  }

  // Tests the converted float, so a number too small for one, such as 1e-60, arrives as 0 and
  // fails.
  float Positive(const char* key, float fallback) const {
    const float v = Number(key, fallback);
    if (!(v > 0.f)) Fail(std::string(key) + " must be greater than 0");
    return v;
  }
  // Both bounds are inclusive, and 12.0 is refused because it is parsed as a floating number.
  // Comparing as long long keeps a value too large for int from being narrowed before the range
  // test.
  int Count(const char* key, int fallback, int lo, int hi) const {
    if (!part_.contains(key)) return fallback;
    const json& v = part_[key];
    if (!v.is_number_integer() || v.get<long long>() < lo || v.get<long long>() > hi)
      Fail(std::string(key) + " must be a whole number from " + std::to_string(lo) + " to " +
           std::to_string(hi));
    return v.get<int>();
  }
  bool Flag(const char* key, bool fallback) const {
    if (!part_.contains(key)) return fallback;
    if (!part_[key].is_boolean()) Fail(std::string(key) + " must be true or false");
    return part_[key].get<bool>();
  }
  Vec3 Vector(const char* key, Vec3 fallback, size_t n = 3) const {
    if (!part_.contains(key)) return fallback;
    const json& v = part_[key];
    if (!v.is_array() || v.size() != n)
      Fail(std::string(key) + " must be " + std::to_string(n) + " numbers");
    // Components beyond n stay 0, so a plane's two numbers arrive in x and y.
    Vec3 out(0.f);
    for (size_t i = 0; i < n; ++i) {
      if (!v[i].is_number() || !std::isfinite(v[i].get<double>()))
        Fail(std::string(key) + " must be " + std::to_string(n) + " numbers");
      out[static_cast<int>(i)] = v[i].get<float>();
    }
    return out;
  }
  Color Colour(const char* key = "color") const {
    if (!part_.contains(key)) return {};
    const json& v = part_[key];
    const std::string s = v.is_string() ? v.get<std::string>() : "";
    // Digits are checked here because std::stoi would accept a sign, or throw an exception that
    // Parse does not catch. The search starts at 1 to step over the '#'.
    const bool hex = s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#' || !hex)
      Fail(std::string(key) + " must be \"#RRGGBB\" or \"#RRGGBBAA\"");
    // Maps two hex digits to 0 to 1: in "#C8874A", byte(1) takes "C8", which is 200, and gives
    // about 0.784.
    const auto byte = [&](size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.f; };
    return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.f};
  }
  bool Has(const char* key) const { return part_.contains(key); }
  [[noreturn]] void Fail(const std::string& what) const { throw Invalid(where_ + ": " + what); }

 private:
  float Number(const char* key, float fallback) const {
    if (!part_.contains(key)) return fallback;
    const json& v = part_[key];
    if (!v.is_number() || !std::isfinite(v.get<double>()))
      Fail(std::string(key) + " must be a number");
    return v.get<float>();
  }

  const json& part_;
  std::string where_;
};

// Each branch lists its own keys in Allow before reading them, so a new parameter has to be added
// in both places.
Mesh BuildPrimitive(PartReader& r, const std::string& kind) {
  const Color c = r.Colour();
  if (kind == "box" || kind == "prism") {
    r.Allow({"size"});
    const Vec3 size = r.Vector("size", Vec3(1.f));
    if (!(size.x > 0.f && size.y > 0.f && size.z > 0.f)) r.Fail("size must be greater than 0");
    return kind == "box" ? Primitives::Box(size, c) : Primitives::Prism(size, c);
  }
  if (kind == "plane") {
    r.Allow({"size"});
    const Vec3 size = r.Vector("size", Vec3(1.f), 2);
    if (!(size.x > 0.f && size.y > 0.f)) r.Fail("size must be greater than 0");
    return Primitives::Plane(size.x, size.y, c);
  }
  if (kind == "cylinder" || kind == "cone" || kind == "capsule") {
    if (kind == "cylinder")
      r.Allow({"radius", "height", "sides", "bottom"});
    else
      r.Allow({"radius", "height", "sides"});
    const float radius = r.Positive("radius", 0.5f), height = r.Positive("height", 1.f);
    const int sides = r.Count("sides", 12, 3, 64);
    if (kind == "cylinder")
      return Primitives::Cylinder(radius, height, sides, c, r.Flag("bottom", true));
    if (kind == "cone") return Primitives::Cone(radius, height, sides, c);
    return Primitives::Capsule(radius, height, sides, c);
  }
  if (kind == "sphere") {
    r.Allow({"radius", "sides"});
    return Primitives::Sphere(r.Positive("radius", 0.5f), r.Count("sides", 12, 3, 64), c);
  }
  if (kind == "icosphere") {
    r.Allow({"radius", "detail"});
    return Primitives::Icosphere(r.Positive("radius", 0.5f), r.Count("detail", 1, 0, 3), c);
  }
  if (kind == "ring") {
    r.Allow({"radius", "thickness", "sides", "segments"});
    return Primitives::Ring(r.Positive("radius", 0.5f), r.Positive("thickness", 0.1f),
                            r.Count("sides", 6, 3, 64), r.Count("segments", 16, 3, 128), c);
  }
  if (kind == "disc") {
    r.Allow({"radius", "sides", "edgeColor"});
    return Primitives::Disc(r.Positive("radius", 0.5f), r.Count("sides", 16, 3, 64), c,
                            r.Has("edgeColor") ? r.Colour("edgeColor") : c);
  }
  r.Fail("unknown primitive \"" + kind + "\"");
}

}  // namespace

ModelLibrary::ModelLibrary() : searchPath_(DefaultSearchPath()) {}

std::filesystem::path ModelLibrary::DefaultSearchPath() {
  return std::filesystem::path(NF_ASSET_DIR) / "models";
}

void ModelLibrary::SetSearchPath(std::filesystem::path folder) { searchPath_ = std::move(folder); }

void ModelLibrary::Register(const std::string& name, Mesh mesh) {
  // Overwrites the entry in place, so references handed out earlier by Get show the new mesh. A
  // name new to the map starts at revision 0 and leaves here at 1.
  Model& m = models_[name];
  m.name = name;
  m.mesh = std::move(mesh);
  m.placeholder = false;
  m.ComputeBounds();
  ++m.revision;
}

const Model& ModelLibrary::Get(const std::string& name) {
  if (auto it = models_.find(name); it != models_.end()) return it->second;
  // The entry is created before the file is tried, so a failed load is remembered too: later calls
  // return the placeholder without reading or logging again, even after a new search path, until
  // Register replaces it.
  Model& m = models_[name];
  m.name = name;
  const std::filesystem::path file = searchPath_ / (name + ".json");
  std::string error;
  std::optional<Mesh> mesh;
  if (std::ifstream in(file); in) {
    std::stringstream text;
    text << in.rdbuf();
    mesh = Parse(text.str(), error);
  } else {
    error = "cannot be read";
  }
  if (mesh) {
    m.mesh = std::move(*mesh);
  } else {
    Log::Write("ModelLibrary: model \"" + name + "\" (" + file.string() + ") " + error +
               "; drawing the placeholder");
    m.mesh = PlaceholderMesh();
    m.placeholder = true;
  }
  m.ComputeBounds();
  return m;
}

std::optional<Mesh> ModelLibrary::Parse(const std::string& text, std::string& error) {
  // With exceptions switched off, bad syntax yields a discarded value, which the first check turns
  // into an Invalid.
  const json doc = json::parse(text, nullptr, false);
  try {
    if (doc.is_discarded()) throw Invalid("is not valid JSON");
    if (!doc.is_object() || !doc.contains("parts") || doc.size() != 1)
      throw Invalid("must be an object with only \"parts\"");
    const json& parts = doc["parts"];
    if (!parts.is_array() || parts.empty() || parts.size() > kMaxParts)
      throw Invalid("parts must be a list of 1 to " + std::to_string(kMaxParts) + " parts");
    Mesh model;
    for (size_t i = 0; i < parts.size(); ++i) {
      const json& part = parts[i];
      if (!part.is_object() || !part.contains("primitive") || !part["primitive"].is_string())
        throw Invalid("part " + std::to_string(i) + ": needs a \"primitive\" name");
      PartReader r(part, i);
      const Mesh mesh = BuildPrimitive(r, part["primitive"].get<std::string>());
      const Vec3 angles = r.Vector("rotation", Vec3(0.f));
      const Vec3 scale = r.Vector("scale", Vec3(1.f));
      if (scale.x == 0.f || scale.y == 0.f || scale.z == 0.f) r.Fail("scale must not be 0");
      // Applied right to left: scale, then rotation, then position, so the offset is neither
      // scaled nor turned.
      const Mat4 place = glm::translate(Mat4(1.f), r.Vector("position", Vec3(0.f))) *
                         glm::mat4_cast(EulerDegrees(angles.x, angles.y, angles.z)) *
                         glm::scale(Mat4(1.f), scale);
      model.Append(mesh, place);
    }
    return model;
  } catch (const Invalid& e) {
    error = e.what();
    return std::nullopt;
  }
}

Mesh ModelLibrary::PlaceholderMesh() {
  // Magenta reads as "missing" at a glance and matches nothing in the palette.
  Mesh mesh;
  // Lifted by half its height, so the unit cube spans y 0 to 1 and stands on the ground.
  mesh.Append(Primitives::Box(Vec3(1.f), {1.f, 0.f, 1.f, 1.f}),
              glm::translate(Mat4(1.f), Vec3(0.f, 0.5f, 0.f)));
  return mesh;
}

}  // namespace nf
