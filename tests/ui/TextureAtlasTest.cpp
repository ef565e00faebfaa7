#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/TextureAtlas.h"
#include "tests/ui/UiFixture.h"

namespace nf::test {
namespace {

// A picture whose every pixel says where it is and which picture it belongs to.
std::vector<uint8_t> Picture(int w, int h, uint8_t id) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      rgba.insert(rgba.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(y), id, 255});
  return rgba;
}

struct Placed {
  AtlasRegion region;
  int x, y, w, h;  // page pixels of the picture itself
};

class TextureAtlasTest : public ::testing::Test {
 protected:
  Placed Add(int w, int h, uint8_t id = 1) {
    const std::vector<uint8_t> rgba = Picture(w, h, id);
    const AtlasRegion r = atlas.Add(renderer, w, h, rgba.data());
    const float size = static_cast<float>(TextureAtlas::kPageSize);
    return {r, static_cast<int>(std::lround(r.uvMin.x * size)),
            static_cast<int>(std::lround(r.uvMin.y * size)), w, h};
  }
  const uint8_t* PagePixel(const Placed& p, int x, int y) const {
    const TexturePixels& page = renderer.textures.at(p.region.texture);
    return &page.rgba[static_cast<size_t>(((p.y + y) * page.width + p.x + x) * 4)];
  }

  RecordingRenderer renderer;
  TextureAtlas atlas;
};

TEST_F(TextureAtlasTest, PicturesShareAPageEachWithItsEdgesRepeatedRoundIt) {
  std::vector<Placed> placed;
  for (auto [w, h] : std::vector<std::pair<int, int>>{{40, 20}, {7, 33}, {200, 20}, {1, 1}})
    placed.push_back(Add(w, h, static_cast<uint8_t>(placed.size() + 1)));
  for (size_t i = 0; i < placed.size(); ++i) {
    const Placed& p = placed[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(p.region.texture, placed[0].region.texture);
    EXPECT_FLOAT_EQ((p.region.uvMax.x - p.region.uvMin.x) * TextureAtlas::kPageSize,
                    static_cast<float>(p.w));
    // Every pixel where it was put, and the ring round it a copy of its edge.
    for (int y = -1; y <= p.h; ++y)
      for (int x = -1; x <= p.w; ++x) {
        const uint8_t* px = PagePixel(p, x, y);
        ASSERT_EQ(px[0], std::clamp(x, 0, p.w - 1)) << x << "," << y;
        ASSERT_EQ(px[1], std::clamp(y, 0, p.h - 1)) << x << "," << y;
        ASSERT_EQ(px[2], i + 1) << x << "," << y;
      }
  }
  EXPECT_EQ(atlas.pages(), 1);
  EXPECT_EQ(renderer.created, 1);

  // Plain white takes no place: it is the renderer's own white.
  const std::vector<uint8_t> white(8 * 8 * 4, 255);
  const int uploads = renderer.updated;
  EXPECT_EQ(atlas.Add(renderer, 8, 8, white.data()).texture, 0u);
  EXPECT_EQ(renderer.updated, uploads);
}

TEST_F(TextureAtlasTest, AFreedPlaceIsTakenByTheNextPictureThatFitsIt) {
  const Placed a = Add(40, 20), b = Add(40, 20);
  Add(30, 60);  // a shelf of its own height
  atlas.Remove(renderer, a.region);
  const Placed c = Add(36, 18);
  EXPECT_EQ(c.region.uvMin, a.region.uvMin);
  // A counter that changes every second keeps landing in one place.
  AtlasRegion last = b.region;
  atlas.Remove(renderer, last);
  const Vec2 place = (last = Add(40, 20).region).uvMin;
  for (int i = 0; i < 100; ++i) {
    atlas.Remove(renderer, last);
    last = Add(40, 20).region;
    ASSERT_EQ(last.uvMin, place);
  }
  EXPECT_EQ(atlas.pages(), 1);
}

TEST_F(TextureAtlasTest, AFullPageOpensAnotherAndAnOversizedPictureHasATextureOfItsOwn) {
  // Four of these fill a page (two shelves of two).
  constexpr int kQuarter = TextureAtlas::kPageSize / 2 - 12;
  std::vector<Placed> quarters;
  for (int i = 0; i < 5; ++i) quarters.push_back(Add(kQuarter, kQuarter));
  EXPECT_EQ(quarters[3].region.texture, quarters[0].region.texture);
  EXPECT_NE(quarters[4].region.texture, quarters[0].region.texture);
  EXPECT_EQ(atlas.pages(), 2);
  // Emptied, a page takes pictures again before another is opened.
  for (int i = 0; i < 4; ++i) atlas.Remove(renderer, quarters[static_cast<size_t>(i)].region);
  EXPECT_EQ(Add(kQuarter, kQuarter).region.texture, quarters[0].region.texture);
  EXPECT_EQ(atlas.pages(), 2);

  const std::vector<uint8_t> wide = Picture(TextureAtlas::kPageSize, 4, 9);
  const AtlasRegion own = atlas.Add(renderer, TextureAtlas::kPageSize, 4, wide.data());
  EXPECT_EQ(own.uvMin, Vec2(0.f));
  EXPECT_EQ(own.uvMax, Vec2(1.f));
  EXPECT_EQ(renderer.textures.at(own.texture).width, TextureAtlas::kPageSize);
  atlas.Remove(renderer, own);
  EXPECT_EQ(renderer.textures.count(own.texture), 0u);
}

using AtlasBatchTest = UiFixture;

TEST_F(AtlasBatchTest, AScreenOfSpritesAndLabelsIsOneDrawBatch) {
  const char* sprites[] = {"btn_green", "btn_orange", "coin", "lock", "arrow", "check", "popup_on"};
  for (int i = 0; i < 7; ++i) {
    const Vec2 at(0.f, -300.f + 90.f * static_cast<float>(i));
    SpriteWidget("icon", nullptr, {64, 64}, at - Vec2(100.f, 0.f)).spriteName = sprites[i];
    Label& label = Widget("text", nullptr, {200, 60}, at + Vec2(80.f, 0.f)).AddComponent<Label>();
    label.text = "等级." + std::to_string(i);
  }
  Build();
  EXPECT_EQ(lists.screen.batches.size(), 1u);
  EXPECT_GE(lists.screen.vertices.size(), 14u * 6u);  // sliced ones have more
}

}  // namespace
}  // namespace nf::test
