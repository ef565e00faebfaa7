/*
 * Exercises models described in JSON, from the bundled files through parsing to what Get hands
 * out. Parse is tested alone, giving a merged mesh or an error text; the folder fixture then
 * points a library at temporary files to see how failed loads behave. Get returns references to
 * entries that Register updates in place, so a test can hold one across a replacement.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/Primitives.h"
#include "tests/support/LogCapture.h"

namespace nf {
namespace {

using test::LogCapture;

TEST(ModelLibrary, TheShippedModelsLoadCleanly) {
  LogCapture log;
  ModelLibrary library;
  for (const char* name : {"farmer", "tree", "fence", "barn", "crate", "coin", "ground"}) {
    SCOPED_TRACE(name);
    const Model& m = library.Get(name);
    EXPECT_FALSE(m.placeholder);
    EXPECT_GT(m.mesh.TriangleCount(), 0u);
    EXPECT_NEAR(m.mesh.BoundsMin().y, 0.f, 0.02f) << "a model stands on y = 0";
  }
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST(ModelLibrary, PartsArePlacedColouredAndMerged) {
  std::string error;
  const auto mesh = ModelLibrary::Parse(R"({"parts": [
      {"primitive": "box", "size": [2, 1, 1], "position": [0, 0.5, 0], "color": "#FF8000"},
      {"primitive": "box", "position": [0, 2, 0], "rotation": [0, 0, 90], "scale": [3, 1, 1],
       "color": "#00000080"}]})",
                                        error);
  ASSERT_TRUE(mesh) << error;
  EXPECT_EQ(mesh->vertices.size(), 48u);
  // The second box is 3 long in x, turned to stand along y around y = 2.
  const Vec3 lo = mesh->BoundsMin(), hi = mesh->BoundsMax();
  // Scale applies before rotation: the unit box becomes 3 long in x, then turns to span y from 0.5
  // to 3.5. The other order would leave it 3 wide, with lo.x at -1.5.
  EXPECT_NEAR(lo.x, -1.f, 1e-5f);
  EXPECT_NEAR(lo.y, 0.f, 1e-5f);
  EXPECT_NEAR(hi.y, 3.5f, 1e-5f);
  // Parts are merged in file order, so the front vertex belongs to the first part and the back one
  // to the second. Six hex digits leave alpha at 255; a fourth pair sets it, 0x80 being 128.
  const MeshVertex& first = mesh->vertices.front();
  EXPECT_EQ(std::vector<int>({first.r, first.g, first.b, first.a}),
            std::vector<int>({255, 128, 0, 255}));
  EXPECT_EQ(mesh->vertices.back().a, 128);
}

TEST(ModelLibrary, InvalidFilesAreRejectedWithTheReason) {
  struct Case {
    const char* json;
    // A fragment to find in the error, so the wording around it may change. Part numbers count
    // from 0.
    const char* reason;
  };
  const Case cases[] = {
      {"{\"parts\": [", "not valid JSON"},
      {"[1, 2]", "only \"parts\""},
      {R"({"parts": [], "x": 1})", "only \"parts\""},
      {R"({"parts": []})", "1 to 256 parts"},
      {R"({"parts": [{"size": [1, 1, 1]}]})", "part 0: needs a \"primitive\""},
      {R"({"parts": [{"primitive": "teapot"}]})", "unknown primitive \"teapot\""},
      {R"({"parts": [{"primitive": "box"}, {"primitive": "sphere", "radius": -1}]})",
       "part 1: radius must be greater than 0"},
      {R"({"parts": [{"primitive": "cylinder", "sides": 2}]})", "sides must be a whole number"},
      {R"({"parts": [{"primitive": "cylinder", "sides": 6.5}]})", "sides must be a whole number"},
      {R"({"parts": [{"primitive": "box", "size": [1, 0, 1]}]})", "size must be greater than 0"},
      {R"({"parts": [{"primitive": "box", "position": [1, 2]}]})", "position must be 3 numbers"},
      {R"({"parts": [{"primitive": "box", "rotation": [0, "y", 0]}]})", "rotation must be 3"},
      {R"({"parts": [{"primitive": "box", "scale": [1, 0, 1]}]})", "scale must not be 0"},
      {R"({"parts": [{"primitive": "box", "color": "red"}]})", "color must be"},
      {R"({"parts": [{"primitive": "box", "color": "#12345G"}]})", "color must be"},
      {R"({"parts": [{"primitive": "box", "colour": "#123456"}]})", "unknown key \"colour\""},
      {R"({"parts": [{"primitive": "sphere", "height": 2}]})", "unknown key \"height\""},
      {R"({"parts": [{"primitive": "cylinder", "bottom": 0}]})", "bottom must be true or false"},
      {R"({"parts": [{"primitive": "cone", "bottom": false}]})", "unknown key \"bottom\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::string error;
    EXPECT_FALSE(ModelLibrary::Parse(c.json, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

// Gives each test a folder named after it and removes it afterwards. The search path is set before
// the test's first Get.
class ModelFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("nf-models-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
    library.SetSearchPath(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  void Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // Get reads it.
    std::ofstream(folder / (name + ".json")) << text;
  }

  std::filesystem::path folder;
  ModelLibrary library;
  LogCapture log;
};

TEST_F(ModelFolder, ABadOrMissingFileLogsOnceAndDrawsThePlaceholder) {
  Write("broken", R"({"parts": [{"primitive": "box", "size": 3}]})");
  for (const char* name : {"broken", "absent"}) {
    SCOPED_TRACE(name);
    // Cleared for each name, so the single line expected below covers both Get calls for that
    // name.
    log.lines.clear();
    const Model& m = library.Get(name);
    const Model& again = library.Get(name);
    // The same address shows that a failed load is remembered too, which is why the second call
    // logs nothing.
    EXPECT_EQ(&m, &again);
    EXPECT_TRUE(m.placeholder);
    EXPECT_EQ(m.mesh.vertices.size(), ModelLibrary::PlaceholderMesh().vertices.size());
    EXPECT_GT(m.radius, 0.f);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(std::string("\"") + name + "\""), std::string::npos);
  }
  EXPECT_NE(log.lines[0].find("cannot be read"), std::string::npos);
}

TEST_F(ModelFolder, ModelsRegisteredFromCodeReplaceAndMoveTheRevisionOn) {
  Write("stall", R"({"parts": [{"primitive": "box"}]})");
  const Model& loaded = library.Get("stall");
  // Copied as a number, because loaded refers to the library's own entry and changes with
  // Register.
  const unsigned before = loaded.revision;
  library.Register("stall", Primitives::Cylinder(2.f, 1.f, 5, {}));
  EXPECT_NE(loaded.revision, before);
  EXPECT_NEAR(loaded.mesh.BoundsMax().x, 2.f, 1e-5f);

  // Asked for before it was registered: the placeholder gives way to the real mesh.
  const Model& late = library.Get("late");
  ASSERT_TRUE(late.placeholder);
  library.Register("late", Primitives::Box(Vec3(4.f), {}));
  EXPECT_FALSE(late.placeholder);
  // Half the diagonal of a box of side 4: sqrt(4 + 4 + 4), about 3.46.
  EXPECT_NEAR(late.radius, std::sqrt(12.f), 1e-4f);
}

}  // namespace
}  // namespace nf
