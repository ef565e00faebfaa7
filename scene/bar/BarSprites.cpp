/*
 * Paints the bar's interface pictures from simple shapes and registers each painter under the name
 * that widgets ask for. A painter lays its shapes from back to front, so the order of calls
 * decides what covers what. Shapes are functions giving a distance that is negative inside, in
 * units with y pointing down. Pictures meant to be tinted are painted white, and the sizes of the
 * dial and gauge pictures agree with the widgets that show them.
 */
#include "scene/bar/BarSprites.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "scene/kit/SceneKit.h"

using nf::Image;
using nf::Vec2;

namespace {

constexpr float kPi = 3.14159265f;

nf::Color Alpha(nf::Color c, float a) {
  c.a = a;
  return c;
}

// A round face: 1 frowning, 2 flat, 3 beaming.
void PaintFace(Image& im, int mood) {
  // Mood is used as mood - 1 here, so it has to be 1, 2 or 3.
  const nf::Color skin[] = {Hex(0x8FB3D9), Hex(0xFFD45C), Hex(0xFF9F43)};
  const nf::Color ink = Hex(0x3B2414);
  const Vec2 c(32, 32);
  // Two units lower than the face, so only a thin shadow shows below it.
  im.Shape([=](Vec2 p) { return Image::Circle(p, c + Vec2(0, 2), 29); }, Alpha(ink, 0.35f));
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, 29); }, ink);
  // Each smaller disc leaves a ring of the one before: 3 units of ink, then 2 units fading from
  // white at the top to the skin colour.
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, 26); },
           Image::Gradient(6, 58, Hex(0xFFFFFF), skin[mood - 1]));
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, 24); }, skin[mood - 1]);
  im.Shape([=](Vec2 p) { return Image::Circle(p, {23, 27}, 3.6f); }, ink);
  im.Shape([=](Vec2 p) { return Image::Circle(p, {41, 27}, 3.6f); }, ink);
  // The mouth: a curve sampled into segments.
  const float bend = mood == 3 ? 7.f : mood == 2 ? 0.f : -6.f;
  std::vector<Vec2> pts;
  for (int i = 0; i <= 8; ++i) {
    const float t = static_cast<float>(i) / 8.f;
    const float x = 21.f + 22.f * t;
    // The sine is 0 at both ends, so the mouth's corners stay at y = 40 and only the middle moves:
    // down to 47 for a smile, up to 34 for a frown.
    pts.emplace_back(x, 40.f + bend * std::sin(t * kPi));
  }
  for (size_t i = 1; i < pts.size(); ++i) {
    const Vec2 a = pts[i - 1], b = pts[i];
    im.Shape([=](Vec2 p) { return Image::Segment(p, a, b, 2.4f); }, ink);
  }
  if (mood == 3) {
    im.Shape([](Vec2 p) { return Image::Circle(p, {16, 38}, 4); }, Alpha(Hex(0xFF5C5C), 0.5f));
    im.Shape([](Vec2 p) { return Image::Circle(p, {48, 38}, 4); }, Alpha(Hex(0xFF5C5C), 0.5f));
  }
}

// Distance to an annulus sector from `from` to `to` degrees, measured from straight up and
// counter-clockwise, as the needle's rotation reads.
float Sector(Vec2 p, Vec2 c, float inner, float outer, float from, float to) {
  const Vec2 d = p - c;
  const float r = std::sqrt(d.x * d.x + d.y * d.y);
  // y is down in painter units: counter-clockwise from up is atan2(-x, -y).
  float a = std::atan2(-d.x, -d.y) * 180.f / kPi;
  // atan2 gives -180 to 180, but the zones are written from 0 to 360.
  if (a < 0.f) a += 360.f;
  // Negative between the two radii, positive inside the hole or beyond the outer edge.
  const float radial = std::max(inner - r, r - outer);
  const float mid = (from + to) * 0.5f, half = (to - from) * 0.5f;
  float off = std::abs(a - mid);
  // Takes the shorter way round, so a sector touching 360 measures correctly across the top. For
  // 320 to 360 the middle is 340; a point at 5 degrees is 335 away one way and 25 the other, so it
  // lies 5 degrees outside the half width of 20.
  off = std::min(off, 360.f - off);
  // Degrees become arc length at this radius, so the angle can be compared with the radial
  // distance. At radius 73, 5 degrees is about 6.4 units.
  const float angular = (off - half) * kPi / 180.f * r;
  // The larger value wins, so a point is inside only if it is within both the ring and the angle.
  return std::max(radial, angular);
}

// The boil dial: the four firmness zones the needle sweeps, soft to extra firm.
void PaintDial(Image& im) {
  const Vec2 c(110, 110);
  const nf::Color rim = Hex(0x5A3A1E);
  im.Shape([=](Vec2 p) { return Image::Circle(p, c + Vec2(0, 4), 106); }, Alpha(rim, 0.35f));
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, 106); }, rim);
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, 99); }, Hex(0xFFF6E0));
  struct Zone {
    float from, to;
    uint32_t color;
  };
  // Soft, medium, firm, extra firm.
  const Zone zones[] = {
      {0, 130, 0x8ED36B}, {130, 260, 0xFFD45C}, {260, 320, 0xFF9F43}, {320, 360, 0xE8503A}};
  // Trimming 0.6 degrees off each end leaves a 1.2 degree gap of cream between neighbours, about 2
  // units wide at the outer edge.
  for (const Zone& z : zones)
    im.Shape([=](Vec2 p) { return Sector(p, c, 52, 94, z.from + 0.6f, z.to - 0.6f); },
             Hex(z.color));
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, 18); }, rim);
}

// The tip is at the top of the picture, so an unturned needle points to 0 degrees, where the soft
// zone begins.
void PaintNeedle(Image& im) {
  // Pivot at the bottom centre: the widget's pivot sits there.
  im.Shape([](Vec2 p) { return Image::Polygon(p, {{6, 96}, {10, 4}, {14, 96}}); }, Hex(0x2B1A0E));
  im.Shape([](Vec2 p) { return Image::Circle(p, {10, 94}, 5); }, Hex(0x2B1A0E));
}

// The drain clock: white so that the warning tint shows in full.
void PaintClock(Image& im) {
  // The centre is 4 units below the picture's middle to make room for the knob: the face starts at
  // y = 10, under the knob's lower edge at 12.
  const Vec2 c(48, 52);
  im.Shape([=](Vec2 p) { return Image::RoundRect(p, {40, 2}, {56, 12}, 3); }, Hex(0xC9C9C9));
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, 42); }, Hex(0xD9D9D9));
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, 36); }, Hex(0xFFFFFF));
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * kPi / 6.f;
    // Hour marks run clockwise from the top; y points down, hence the minus. For i = 3 the
    // direction is (1, 0), the three o'clock mark.
    const Vec2 dir(std::sin(a), -std::cos(a));
    const Vec2 from = c + dir * 29.f, to = c + dir * 33.f;
    im.Shape([=](Vec2 p) { return Image::Segment(p, from, to, 1.6f); }, Hex(0xB0B0B0));
  }
}

void PaintClockNeedle(Image& im) {
  im.Shape([](Vec2 p) { return Image::Segment(p, {6, 6}, {6, 44}, 3); }, Hex(0xFFFFFF));
}

void PaintGaugeFrame(Image& im) {
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {0, 0}, {48, 200}, 16); }, Hex(0x5A3A1E));
  // The hollow is 36 by 188 with corners of 11, the same shape as the fill, so a full gauge covers
  // it exactly.
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {6, 6}, {42, 194}, 11); }, Hex(0x2E4C7A));
}

void PaintGaugeFill(Image& im) {
  im.Shape(
      [](Vec2 p) {
        return Image::RoundRect(p, {0, 0}, {36, 188}, 11);
      },
      Image::Gradient(0, 188, Hex(0xBFF0FF), Hex(0x2F9BE0)));
}

void PaintCard(Image& im) {
  im.Shape(
      [](Vec2 p) {
        return Image::RoundRect(p, {0, 4}, {64, 64}, 14);
      },
      nf::Color{0, 0, 0, 0.25f});
  // The panel stops 4 units short of the bottom, leaving the shadow visible there.
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {0, 0}, {64, 60}, 14); }, Hex(0x6E4A2C));
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {4, 4}, {60, 56}, 11); }, Hex(0xFFF6E0));
}

// White, so the colour given to the recipe line's frame comes through unchanged.
void PaintLine(Image& im) {
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {0, 0}, {64, 48}, 12); }, Hex(0xFFFFFF));
}

}  // namespace

void RegisterBarSprites() {
  using nf::SpriteLibrary;
  // Each painter keeps its own copy of the mood, so it does not depend on the loop variable when
  // it runs.
  for (int mood = 1; mood <= 3; ++mood)
    SpriteLibrary::Register("judge_face_" + std::to_string(mood), 64, 64,
                            [mood](Image& im) { PaintFace(im, mood); });
  SpriteLibrary::Register("bar_dial", 220, 220, PaintDial);
  SpriteLibrary::Register("bar_needle", 20, 100, PaintNeedle);
  SpriteLibrary::Register("bar_clock", 96, 96, PaintClock);
  SpriteLibrary::Register("bar_clock_needle", 12, 48, PaintClockNeedle);
  SpriteLibrary::Register("bar_gauge_frame", 48, 200, PaintGaugeFrame, 18);
  SpriteLibrary::Register("bar_gauge_fill", 36, 188, PaintGaugeFill, 12);
  SpriteLibrary::Register("bar_card", 64, 64, PaintCard, 18);
  SpriteLibrary::Register("bar_line", 64, 48, PaintLine, 14);
}
