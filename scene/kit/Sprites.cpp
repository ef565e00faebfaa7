/*
 * Draws button faces and icons in code and gives them to SpriteLibrary by name. A painter lays
 * shapes on its Image from back to front, so the order of calls decides what covers what. A shape
 * is a function of a point, negative inside and positive outside, with a colour or gradient:
 * std::min joins shapes, std::max keeps their overlap, and subtracting or adding a number grows or
 * shrinks one. In these coordinates y grows downwards. RegisterGameSprites is the single way in,
 * and the painters share no state.
 */
#include "scene/kit/Sprites.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"

using nf::Color;
using nf::Hex;
using nf::Image;
using nf::Vec2;

namespace {

// A round, chunky button face: shadowed lip, dark rim, a gradient disc and a gloss.
void PaintRoundButton(Image& im, Color rim, Color top, Color bottom) {
  const float s = static_cast<float>(im.width()) / im.unit();
  // Raising the centre by 2 leaves room for the shadow below. At 112 units the centre is (56, 54)
  // and the radius 53, so the rim starts at y = 1 and the shadow, 4 lower, ends at 111, inside the
  // image.
  const Vec2 c(s * 0.5f, s * 0.5f - 2.f);
  const float r = s * 0.5f - 3.f;
  im.Shape([=](Vec2 p) { return Image::Circle(p, c + Vec2(0, 4), r); }, Color{0, 0, 0, 0.3f});
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, r); }, rim);
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, r - 4.f); },
           Image::Gradient(c.y - r, c.y + r, top, bottom));
  im.Shape(
      [=](Vec2 p) { return Image::Ellipse(p, c - Vec2(0, r * 0.45f), Vec2(r * 0.62f, r * 0.3f)); },
      Color{1, 1, 1, 0.35f});
}

void PaintWheat(Image& im) {
  const Color stalk = Hex(0x9C6B1E), grain = Hex(0xF2B632), light = Hex(0xFFD966);
  for (float dx : {-9.f, 0.f, 9.f}) {
    // The feet stand closer than the tips, x = 29.3, 32 and 34.7 against 23, 32 and 41, which fans
    // the stalks out.
    const Vec2 base(32.f + dx * 0.3f, 60.f), tip(32.f + dx, 14.f);
    im.Shape([=](Vec2 p) { return Image::Segment(p, base, tip, 2.2f); }, stalk);
    for (int i = 0; i < 4; ++i) {
      // Grains sit at 0.08, 0.19, 0.30 and 0.41 of the way from tip to foot, so the lower part of
      // the stalk stays bare for the band.
      const Vec2 g = tip + (base - tip) * (0.08f + 0.11f * static_cast<float>(i));
      im.Shape([=](Vec2 p) { return Image::Ellipse(p, g + Vec2(-3.5f, 0), Vec2(3.2f, 5.f)); },
               grain);
      im.Shape([=](Vec2 p) { return Image::Ellipse(p, g + Vec2(3.5f, 0), Vec2(3.2f, 5.f)); },
               light);
    }
  }
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {21, 42}, {43, 47}, 2); }, Hex(0xC0392B));
}

void PaintCow(Image& im) {
  const Color dark = Hex(0x3B2A22);
  // Ears come first so that the head hides their inner ends.
  im.Shape([=](Vec2 p) { return Image::Ellipse(p, {12, 24}, {9, 5}); }, dark);
  im.Shape([=](Vec2 p) { return Image::Ellipse(p, {52, 24}, {9, 5}); }, dark);
  im.Shape([](Vec2 p) { return Image::Ellipse(p, {12, 24}, {6, 3}); }, Hex(0xF2A7A0));
  im.Shape([](Vec2 p) { return Image::Ellipse(p, {52, 24}, {6, 3}); }, Hex(0xF2A7A0));
  im.Shape([=](Vec2 p) { return Image::Ellipse(p, {32, 32}, {19, 22}); }, dark);
  im.Shape([](Vec2 p) { return Image::Ellipse(p, {32, 32}, {16.5f, 19.5f}); }, Hex(0xFFFFFF));
  im.Shape([](Vec2 p) { return Image::Ellipse(p, {24, 22}, {6, 7}); }, Hex(0x3B2A22));
  im.Shape([](Vec2 p) { return Image::Ellipse(p, {32, 44}, {13, 8}); }, Hex(0xF6B3AA));
  im.Shape([](Vec2 p) { return Image::Circle(p, {27, 44}, 2); }, Hex(0x8E4A43));
  im.Shape([](Vec2 p) { return Image::Circle(p, {37, 44}, 2); }, Hex(0x8E4A43));
  im.Shape([](Vec2 p) { return Image::Circle(p, {25, 31}, 2.6f); }, Hex(0x1E1510));
  im.Shape([](Vec2 p) { return Image::Circle(p, {39, 31}, 2.6f); }, Hex(0x1E1510));
}

void PaintFish(Image& im) {
  const Color rim = Hex(0x1B4F8A);
  const std::vector<Vec2> tail{{12, 32}, {2, 20}, {4, 44}};
  // The tail's point at x = 12 lies inside the body, whose left end is at 10, so the two dark
  // shapes join without a gap.
  im.Shape([=](Vec2 p) { return Image::Polygon(p, tail); }, rim);
  im.Shape([=](Vec2 p) { return Image::Ellipse(p, {34, 32}, {24, 15}); }, rim);
  im.Shape(
      [](Vec2 p) {
        return Image::Ellipse(p, {34, 32}, {21, 12});
      },
      Image::Gradient(20, 44, Hex(0x7FD3F7), Hex(0x2F8FD8)));
  im.Shape([](Vec2 p) { return Image::Ellipse(p, {36, 37}, {15, 5}); }, Hex(0xDDF4FF));
  im.Shape([](Vec2 p) { return Image::Circle(p, {46, 29}, 3.5f); }, Hex(0xFFFFFF));
  im.Shape([](Vec2 p) { return Image::Circle(p, {47, 29}, 2); }, Hex(0x10253F));
}

void PaintStall(Image& im) {
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {12, 30}, {52, 58}, 3); }, Hex(0x7A4A24));
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {15, 33}, {49, 55}, 2); }, Hex(0xF6E3C0));
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {10, 44}, {54, 50}, 2); }, Hex(0xA8642E));
  for (int i = 0; i < 5; ++i) {
    // Five strips of 10.4 fill x = 6 to 58, and a disc of half that width rounds each lower end
    // into a scallop. Even strips are red, so both outer ones match.
    const float x0 = 6.f + 10.4f * static_cast<float>(i);
    const Color c = i % 2 ? Hex(0xFFFFFF) : Hex(0xE2402B);
    im.Shape([=](Vec2 p) { return Image::RoundRect(p, {x0, 10}, {x0 + 10.4f, 24}, 1); }, c);
    im.Shape([=](Vec2 p) { return Image::Circle(p, {x0 + 5.2f, 24}, 5.2f); }, c);
  }
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {4, 7}, {60, 11}, 2); }, Hex(0x9E2A1A));
}

void PaintBowl(Image& im) {
  // The sticks and noodles are drawn before the bowl, whose front then hides their lower ends.
  im.Shape([](Vec2 p) { return Image::Segment(p, {40, 4}, {24, 34}, 2.2f); }, Hex(0x8B5A2B));
  im.Shape([](Vec2 p) { return Image::Segment(p, {48, 6}, {30, 34}, 2.2f); }, Hex(0xA86E36));
  im.Shape([](Vec2 p) { return Image::Ellipse(p, {32, 32}, {26, 6}); }, Hex(0xF6D67A));
  for (float x : {16.f, 24.f, 32.f, 40.f, 48.f})
    im.Shape(
        [=](Vec2 p) {
          return Image::Segment(p, {x - 3, 31}, {x + 3, 34}, 1.4f);
        },
        Hex(0xE8B44A));
  im.Shape(
      [](Vec2 p) {
        // The second term keeps only y > 34, which cuts the ellipse into a half bowl: at (32, 40)
        // it is -6 and the point counts as inside, at (32, 30) it is 4 and wins over the ellipse's
        // negative value.
        return std::max(Image::Ellipse(p, {32, 34}, {28, 24}), 34.f - p.y);
      },
      Hex(0x7E1F14));
  im.Shape(
      [](Vec2 p) {
        // Cut at the same height as the dark shape, so the rim shows along the curve and not
        // across the top.
        return std::max(Image::Ellipse(p, {32, 34}, {25.5f, 21.5f}), 34.f - p.y);
      },
      Image::Gradient(34, 56, Hex(0xE84A32), Hex(0xB82718)));
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {14, 39}, {50, 42}, 1.5f); }, Hex(0xFFD34D));
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {22, 56}, {42, 61}, 2); }, Hex(0x7E1F14));
}

void PaintGear(Image& im) {
  const Vec2 c(32, 32);
  auto gear = [c](Vec2 p, float grow) {
    const Vec2 d = p - c;
    const float a = std::atan2(d.y, d.x);
    // Eight teeth, one per period of the cosine; tripling and clamping flattens tips and gaps into
    // plateaus with short slopes between. At angle 0 the tooth is 4 and the radius 25, at 22.5
    // degrees it is -4 and the radius 17.
    const float tooth = std::clamp(std::cos(a * 8.f) * 3.f, -1.f, 1.f) * 4.f;
    return glm::length(d) - (21.f + tooth + grow);
  };
  im.Shape([=](Vec2 p) { return gear(p, 2.5f); }, Hex(0x4A3B2C));
  im.Shape([=](Vec2 p) { return gear(p, 0.f); },
           Image::Gradient(8, 56, Hex(0xF4F1EA), Hex(0xB9B2A5)));
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, 9); }, Hex(0x4A3B2C));
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, 6); }, Hex(0xFFE7B8));
}

void PaintSpeaker(Image& im) {
  const Color ink = Hex(0x6B4226);
  const std::vector<Vec2> cone{{8, 24}, {20, 24}, {34, 12}, {34, 52}, {20, 40}, {8, 40}};
  im.Shape([=](Vec2 p) { return Image::Polygon(p, cone); }, ink);
  for (float r : {12.f, 20.f})
    im.Shape(
        [=](Vec2 p) {
          // The absolute value turns the disc into a ring 5 wide about its edge, and the cut at x
          // = 38 keeps only the part right of the cone, which ends at 34.
          const float ring = std::abs(Image::Circle(p, {34, 32}, r)) - 2.5f;
          return std::max(ring, 38.f - p.x);
        },
        ink);
}

void PaintNote(Image& im) {
  const Color ink = Hex(0x6B4226);
  im.Shape([=](Vec2 p) { return Image::Ellipse(p, {20, 48}, {9, 7}); }, ink);
  im.Shape([=](Vec2 p) { return Image::Ellipse(p, {46, 42}, {9, 7}); }, ink);
  im.Shape([=](Vec2 p) { return Image::Segment(p, {28, 48}, {28, 12}, 2.5f); }, ink);
  im.Shape([=](Vec2 p) { return Image::Segment(p, {54, 42}, {54, 6}, 2.5f); }, ink);
  const std::vector<Vec2> beam{{27, 10}, {55, 3}, {55, 13}, {27, 20}};
  im.Shape([=](Vec2 p) { return Image::Polygon(p, beam); }, ink);
}

void PaintPhone(Image& im) {
  const Color ink = Hex(0x6B4226);
  im.Shape([=](Vec2 p) { return Image::RoundRect(p, {21, 8}, {43, 56}, 5); }, ink);
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {24, 13}, {40, 48}, 2); }, Hex(0xBFE6F5));
  for (float side : {-1.f, 1.f})
    for (float off : {0.f, 8.f}) {
      // A negative side mirrors the waves: x is 16 and 8 on the left, 48 and 56 on the right. Two
      // segments meet 3 further out, making a chevron that points away from the phone.
      const float x = 32.f + side * (16.f + off);
      im.Shape([=](Vec2 p) { return Image::Segment(p, {x, 22}, {x + side * 3.f, 32}, 1.8f); }, ink);
      im.Shape([=](Vec2 p) { return Image::Segment(p, {x + side * 3.f, 32}, {x, 42}, 1.8f); }, ink);
    }
}

// A battery, half full, for the battery saver.
void PaintBattery(Image& im) {
  const Color ink = Hex(0x6B4226);
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {10, 20}, {50, 44}, 5); }, ink);
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {50, 27}, {56, 37}, 2); }, ink);
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {14, 24}, {46, 40}, 2); }, Hex(0xFFF6E0));
  im.Shape([](Vec2 p) { return Image::RoundRect(p, {16, 26}, {32, 38}, 1); }, Hex(0x5BBF3A));
}

// A globe: the settings' language row.
void PaintGlobe(Image& im) {
  const Color ink = Hex(0x6B4226);
  const Vec2 c(32, 32);
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, 24); }, ink);
  im.Shape([=](Vec2 p) { return Image::Circle(p, c, 20); }, Hex(0x7FC8F0));
  // The outline of an ellipse as tall as the inner disc, so this meridian meets the rim at both
  // poles.
  im.Shape([=](Vec2 p) { return std::abs(Image::Ellipse(p, c, {9, 20})) - 1.5f; }, ink);
  im.Shape([=](Vec2 p) { return Image::Segment(p, {12, 32}, {52, 32}, 1.5f); }, ink);
  im.Shape([=](Vec2 p) { return Image::Segment(p, {32, 12}, {32, 52}, 1.5f); }, ink);
}

// A pointing hand, finger up-left, for the tutorial hints.
void PaintHand(Image& im) {
  const Color rim = Hex(0x5A3A22), skin = Hex(0xFFE0C2), shade = Hex(0xF1BE98);
  auto finger = [](Vec2 p) { return Image::Segment(p, {26, 12}, {30, 40}, 6.f); };
  auto palm = [](Vec2 p) { return Image::RoundRect(p, {22, 32}, {54, 62}, 10); };
  auto thumb = [](Vec2 p) { return Image::Segment(p, {24, 44}, {14, 36}, 5.f); };
  // Joined before painting, so the rim runs round the whole hand with no lines where finger, thumb
  // and palm meet, and one gradient runs across all three.
  auto all = [=](Vec2 p) { return std::min({finger(p), palm(p), thumb(p)}); };
  im.Shape([=](Vec2 p) { return all(p) - 2.5f; }, rim);
  im.Shape(all, Image::Gradient(8, 62, skin, shade));
  for (float x : {36.f, 44.f})
    im.Shape([=](Vec2 p) { return Image::Segment(p, {x, 36}, {x, 42}, 1.f); }, shade);
}

void PaintClose(Image& im) {
  PaintRoundButton(im, Hex(0x8E1B12), Hex(0xFF7A5C), Hex(0xD8321F));
  // The cross is centred on (32, 30), where PaintRoundButton puts its centre for 64 units; its
  // points are fixed, so another sprite size would leave it off centre.
  auto cross = [](Vec2 p, float hw) {
    return std::min(Image::Segment(p, {21, 19}, {43, 41}, hw),
                    Image::Segment(p, {43, 19}, {21, 41}, hw));
  };
  im.Shape([=](Vec2 p) { return cross(p, 5.f); }, Hex(0x8E1B12));
  im.Shape([=](Vec2 p) { return cross(p, 3.f); }, Hex(0xFFFFFF));
}

// A dark, see-through rounded bar behind counters on the world.
void PaintPill(Image& im) {
  const float w = static_cast<float>(im.width()) / im.unit();
  const float h = static_cast<float>(im.height()) / im.unit();
  im.Shape(
      [=](Vec2 p) {
        // The radius is half the height of the inset rectangle, which makes the ends half circles:
        // an image 40 high gives a rectangle of 38 and a radius of 19.
        return Image::RoundRect(p, {1, 1}, {w - 1, h - 1}, h * 0.5f - 1);
      },
      Color{0.18f, 0.1f, 0.05f, 0.55f});
}

void PaintBubble(Image& im) {
  const float w = static_cast<float>(im.width()) / im.unit();
  const float h = static_cast<float>(im.height()) / im.unit();
  const std::vector<Vec2> tail{{w - 30, h - 14}, {w - 6, h - 1}, {w - 18, h - 16}};
  auto body = [=](Vec2 p) {
    return std::min(Image::RoundRect(p, {2, 2}, {w - 2, h - 14}, 18), Image::Polygon(p, tail));
  };
  im.Shape(body, Hex(0x8B5A2B));
  // Adding 3 shrinks the joined shape, leaving a brown border round body and tail with no line
  // between them.
  im.Shape([=](Vec2 p) { return body(p) + 3.f; }, Hex(0xFFFBEF));
}

}  // namespace

void RegisterGameSprites() {
  using nf::SpriteLibrary;
  SpriteLibrary::Register("btn_area", 112, 112, [](Image& im) {
    PaintRoundButton(im, Hex(0x8B5A2B), Hex(0xFFF6DC), Hex(0xF6C77A));
  });
  SpriteLibrary::Register("btn_cook", 128, 128, [](Image& im) {
    PaintRoundButton(im, Hex(0x9A3A05), Hex(0xFFD36B), Hex(0xF57C12));
  });
  SpriteLibrary::Register("btn_control", 136, 136, [](Image& im) {
    PaintRoundButton(im, Hex(0x2C6E12), Hex(0xB6F07A), Hex(0x48A82A));
  });
  SpriteLibrary::Register("btn_close", 64, 64, PaintClose);
  // The icons draw at fixed coordinates and do not measure the image, so their 64 by 64 has to
  // stay in step with their painters, whereas the round face, pill and bubble fit themselves to
  // the size given here.
  SpriteLibrary::Register("icon_farm", 64, 64, PaintWheat);
  SpriteLibrary::Register("icon_ranch", 64, 64, PaintCow);
  SpriteLibrary::Register("icon_sea", 64, 64, PaintFish);
  SpriteLibrary::Register("icon_store", 64, 64, PaintStall);
  SpriteLibrary::Register("icon_bowl", 64, 64, PaintBowl);
  SpriteLibrary::Register("icon_gear", 64, 64, PaintGear);
  SpriteLibrary::Register("icon_sound", 64, 64, PaintSpeaker);
  SpriteLibrary::Register("icon_music", 64, 64, PaintNote);
  SpriteLibrary::Register("icon_vibrate", 64, 64, PaintPhone);
  SpriteLibrary::Register("icon_battery", 64, 64, PaintBattery);
  SpriteLibrary::Register("icon_globe", 64, 64, PaintGlobe);
  SpriteLibrary::Register("hand", 64, 64, PaintHand);
  SpriteLibrary::Register("pill", 64, 40, PaintPill, 19);
  SpriteLibrary::Register("bubble", 96, 72, PaintBubble, 24);
}
